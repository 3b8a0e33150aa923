#pragma once
#include <string>

#include "framework/Connection.hpp"
#include "framework/DateTime.hpp"
#include "framework/LibRtti.hpp"
#include "framework/ModelBase.hpp"
#include "framework/ModelList.hpp"
#include "framework/RequestRef.hpp"
#include "server/core/AccessTypes.hpp"

// The integer columns of CON_BANCO after its name, in the order a save writes them: the four
// chart-of-accounts codes, the cheque layout (for each printed item its line, column and size),
// the mark of a bank that is not an official one, the law and the user of the last change.
// X(member, JSON name).
#define TORVANE_CON_BANCO_INTEGERS(X)                                                     \
    X(pln_codigo_mov, "plnCodigoMov") X(pln_codigo_vinc, "plnCodigoVinc")                 \
    X(pln_codigo_aplic, "plnCodigoAplic") X(pln_codigo_arrec, "plnCodigoArrec")           \
    X(ch_valor_l, "chValorL") X(ch_valor_c, "chValorC") X(ch_valor_t, "chValorT")         \
    X(ch_valorext1_l, "chValorext1L") X(ch_valorext1_c, "chValorext1C")                   \
    X(ch_valorext1_t, "chValorext1T") X(ch_valorext2_l, "chValorext2L")                   \
    X(ch_valorext2_c, "chValorext2C") X(ch_valorext2_t, "chValorext2T")                   \
    X(ch_nominal_l, "chNominalL") X(ch_nominal_c, "chNominalC")                           \
    X(ch_nominal_t, "chNominalT") X(ch_cidade_l, "chCidadeL") X(ch_cidade_c, "chCidadeC") \
    X(ch_cidade_t, "chCidadeT") X(ch_dia_l, "chDiaL") X(ch_dia_c, "chDiaC")               \
    X(ch_dia_t, "chDiaT") X(ch_mes_l, "chMesL") X(ch_mes_c, "chMesC")                     \
    X(ch_mes_t, "chMesT") X(ch_ano_l, "chAnoL") X(ch_ano_c, "chAnoC")                     \
    X(ch_ano_t, "chAnoT") X(ch_linhas, "chLinhas") X(ch_lpp, "chLpp")                     \
    X(ch_compr, "chCompr") X(ch_agencia_l, "chAgenciaL") X(ch_agencia_c, "chAgenciaC")    \
    X(ch_agencia_t, "chAgenciaT") X(ch_conta_l, "chContaL") X(ch_conta_c, "chContaC")     \
    X(ch_conta_t, "chContaT") X(banco_nao_oficial, "bancoNaoOficial")                     \
    X(lei_numero, "leiNumero") X(lei_ano, "leiAno") X(usuario, "usuario")

// One bank of CON_BANCO. The chart codes, the cheque layout and the law are stored and answered
// as they come; an integer of 0 or without a value is stored as null. "dataCriacao" travels as
// pt-BR "dd/mm/yyyy"; "datamod" is the date of the last change as the client sends it.
struct TConBanco : TModel<TConBanco> {
    int Fban_codigo = kNullInt;
    std::string Ffebraban;
    std::string Fban_nome;
#define TORVANE_MEMBER(name, json) int F##name = kNullInt;
    TORVANE_CON_BANCO_INTEGERS(TORVANE_MEMBER)
#undef TORVANE_MEMBER
    std::string Fdata_criacao;
    TDateTime Fdatamod;

    static const TModelTable& ModelTable();
};

using TConBancosList = TModelListOf<TConBanco>;

// The banks (CON_BANCO). Other subsystems read one bank by putting its key into the query of a
// detail request, whose path makes the list unpaged.
class TConBancoDAO {
public:
    explicit TConBancoDAO(IConnection& Aconnection) : FConnection(Aconnection) {}

    // The banks the query selects ("conBancos"): paged unless the path holds "/detalhe", where
    // every match is read and the request's totals stay as they were.
    std::shared_ptr<TConBancosList> getConBanco(TRequestRef Req);
    std::shared_ptr<TConBancosList> getConBanco(TRequestRef Req, const TQueryDict& AFilter);
    // tpPost stores the bank under the next free code (a concurrent insert that took it makes
    // this one take the following); tpPut stores it under its own code, inserting it when there
    // is none. A creation date that is no date fails with "Data inválida '<text>'".
    TConBanco& AppendEditRecord(TConBanco& AConBanco, TTipoAcaoGravar ATipoAcaoGravar);
    bool DeleteRecordById(int Aid);
    // True when a bank other than Aid has the Febraban code (compared trimmed).
    bool VerificaExisteBanco(int Aid, const std::string& AFebraban);
    // The reasons that keep the bank: creditors, agencies and the entity's bank accounts that
    // name it, one entry each (path "DELETE"). Creditor bank accounts do not keep it.
    TReturnError VerificaExclusaoBanco(int Aid);

private:
    IConnection& FConnection;
};
