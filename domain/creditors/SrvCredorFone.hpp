#pragma once
#include <string>

#include "framework/ModelBase.hpp"
#include "framework/ModelList.hpp"

// A phone of a creditor (SRV_CREDOR_FONE); "credor" is the creditor's code. A creditor has one
// phone per number and extension.
struct TSrvCredorFone : TModel<TSrvCredorFone> {
    int Fid = kNullInt;
    std::string Fcontato;
    int Fcredor = kNullInt;
    std::string Fnumero_fone;
    std::string Framal;
    std::string Ftipo;

    static const TModelTable& ModelTable();
};

using TSrvCredorFonesList = TModelListOf<TSrvCredorFone>;
inline constexpr const char* kSrvCredorFoneMember = "srvCredorFones";
