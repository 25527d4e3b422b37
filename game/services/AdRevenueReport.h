#pragma once
// What the ad facade does when an ad pays: an analytics impression and an attribution
// revenue report.
#include "game/services/RevalueInfor.h"

namespace Game {

void ReportAdRevenue(const RevalueInfor& infor);

}  // namespace Game
