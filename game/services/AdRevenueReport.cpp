/*
 * Passes one ad payment to analytics and to attribution independently: either is skipped when its
 * instance is absent, and the other still gets the report.
 */
#include "game/services/AdRevenueReport.h"

#include "game/services/HandleAppsflyer.h"
#include "game/services/HandleFireBase.h"

namespace Game {

void ReportAdRevenue(const RevalueInfor& infor) {
    if (HandleFireBase* analytics = HandleFireBase::Instance()) analytics->LogAdImpression(infor);
    if (HandleAppsflyer* attribution = HandleAppsflyer::Instance()) {
        attribution->LogAdRevenue(infor.Network(), infor.Revenue(), infor.Currency(),
                                  {{"ad_format", infor.Placement()}, {"ad_unit_name", infor.ID()}});
    }
}

}  // namespace Game
