#pragma once
#include <string>

#include "framework/ModelBase.hpp"
#include "framework/ModelList.hpp"

// A bank account of a creditor (CON_CREDOR_CONTA_CORRENTE). The last four members are the
// bank's and the agency's, read by the list and never written.
struct TConCredorContaCorrente : TModel<TConCredorContaCorrente> {
    int Fage_codigo = kNullInt;
    int Fban_codigo = kNullInt;
    std::string Fcoc_conta;
    int Fcre_codigo = kNullInt;
    int Fid = kNullInt;
    std::string Foperacao;
    int Fpadrao = kNullInt;
    std::string Fage_agencia;
    std::string Fage_nome;
    std::string Ffebraban;
    std::string Fban_nome;

    static const TModelTable& ModelTable();
};

using TConCredorContaCorrenteArrayList = TModelListOf<TConCredorContaCorrente>;
inline constexpr const char* kConCredorContaCorrenteMember = "conCredorContaCorrenteArray";
