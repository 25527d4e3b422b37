/*
 * Ties the price label to the holder of the resource being paid with, subscribing in Construct and
 * unsubscribing when a new price arrives or the component is destroyed.
 */
#include "framework/data/LButtonSpendResource.h"

#include <string>

#include "framework/data/LResourceExtensions.h"

namespace LFramework {

void LButtonSpendResource::Construct(const LResourceValue& price) {
    // Must come before _watched is replaced: that pointer is the only record of where this button
    // is subscribed, and a second Construct would leave the old subscription behind.
    StopWatching();
    _price = price;
    _watched = LResourceExtensions::GetData(price.Type());
    if (_watched) _watched->OnDataChanged.Add({this, &LButtonSpendResource::OnAmountChanged});
    Refresh();
}

void LButtonSpendResource::Button_OnClicked() {
    if (!_price) return;
    OnSpend.Raise(_price->Spend());
}

void LButtonSpendResource::OnDestroy() {
    StopWatching();
    ButtonBase::OnDestroy();
}

void LButtonSpendResource::OnAmountChanged(int /*amount*/) {
    Refresh();
}

void LButtonSpendResource::Refresh() {
    if (!_text || !_price) return;
    _text->SetText(_price->Count() == 0 ? kFreeText : std::to_string(_price->Count()));
}

void LButtonSpendResource::StopWatching() {
    if (_watched) _watched->OnDataChanged.Remove({this, &LButtonSpendResource::OnAmountChanged});
    _watched = nullptr;
}

}  // namespace LFramework
