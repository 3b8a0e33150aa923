/*
 * Builds the result of an upload and turns it into JSON, the result's Marshal calling that of its
 * items.
 */
#include "server/core/MfdFileManagerTypes.hpp"

TJson TmfdFileManagerData::Marshal() const {
    return TJson{{"fileName", FfileName},
                 {"status", Fstatus},
                 {"internalFile", FshownFile.empty() ? FinternalFile : FshownFile},
                 {"statusMessage", FstatusMessage},
                 {"md5String", Fmd5String}};
}

TmfdFileManagerData& TmfdFileManagerReturn::Add(std::unique_ptr<TmfdFileManagerData> AItem) {
    if (!AItem)
        AItem = std::make_unique<TmfdFileManagerData>();
    // The vector holds pointers, so the returned reference stays valid when later calls make it
    // grow, as long as the item stays in the list.
    Fitems.push_back(std::move(AItem));
    return *Fitems.back();
}

TJson TmfdFileManagerReturn::Marshal() const {
    TJson items = TJson::array();
    for (const auto& item : Fitems) items.push_back(item->Marshal());
    return TJson{{"status", Fstatus},
                 {"filesCount", FfilesCount},
                 {"filesOK", FfilesOK},
                 {"items", std::move(items)},
                 {"boby", Fboby}};
}
