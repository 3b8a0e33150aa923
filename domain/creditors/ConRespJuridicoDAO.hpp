#pragma once
#include <memory>
#include <string>
#include <vector>

#include "framework/Connection.hpp"
#include "framework/Json.hpp"
#include "framework/LibRtti.hpp"
#include "framework/ModelBase.hpp"
#include "framework/ModelList.hpp"
#include "framework/RequestRef.hpp"
#include "server/core/AccessTypes.hpp"

// The legal officers of the database (CON_RESP_JURIDICO), legal (kind 0) or of personnel acts
// (kind 1), and the entities each serves (CON_RESP_JURIDICO_ENTIDADE). As for the accountants,
// no read is narrowed by the request's entity, exercise or user.

// The text columns of CON_RESP_JURIDICO in the order a save writes them, X(member, JSON name):
// those before the dates, then those after CON_CP.
#define TORVANE_CON_RESP_JURIDICO_TEXTS(X)                                                     \
    X(con_nome, "conNome") X(con_razaosocial, "conRazaosocial") X(con_cnpj, "conCnpj")         \
    X(con_cpf, "conCpf") X(con_oab, "conOab") X(ufoab, "ufoab")
#define TORVANE_CON_RESP_JURIDICO_TEXTS2(X)                                                    \
    X(con_cidade, "conCidade") X(con_uf, "conUf") X(con_end, "conEnd") X(con_num, "conNum")    \
    X(con_compl, "conCompl") X(con_bairro, "conBairro") X(con_cep, "conCep")                   \
    X(con_fone, "conFone") X(con_email, "conEmail")                                            \
    X(con_resp_juridico_terceiro, "conRespJuridicoTerceiro")

// One officer; the period of office travels as pt-BR dates. "conRespJuridicoTerceiro" "4" is
// a post outsourced to a firm; "contTipoDesc" names the kind and is never stored.
struct TConRespJuridico : TModel<TConRespJuridico> {
    int Fcon_codigo = kNullInt;
#define TORVANE_MEMBER(name, json) std::string F##name;
    TORVANE_CON_RESP_JURIDICO_TEXTS(TORVANE_MEMBER)
    TORVANE_CON_RESP_JURIDICO_TEXTS2(TORVANE_MEMBER)
#undef TORVANE_MEMBER
    std::string Fcon_dt_inicio;
    std::string Fcon_dt_fim;
    int Fcon_cp = kNullInt;
    int Fcont_tipo = kNullInt;
    std::string Fcont_tipodesc;

    static const TModelTable& ModelTable();
};

// One entity the officer serves; "entNome" is read from CON_ENTIDADE.
struct TConRespJuridicoEntidade : TModel<TConRespJuridicoEntidade> {
    int Fcodigo = kNullInt;
    int Fcon_codigo = kNullInt;
    int Fent_codigo = kNullInt;
    std::string Fent_nome;

    static const TModelTable& ModelTable();
};

// The body of a save and the answer of the detail: the officer with "entidades".
struct TConRespJuridicoDetalhe : TConRespJuridico {
    std::vector<std::shared_ptr<TConRespJuridicoEntidade>> Fentidades;

    // The officer's members and its links; "entidades" that is neither absent, null nor an
    // array of objects raises std::invalid_argument.
    static std::shared_ptr<TConRespJuridicoDetalhe> FromJson(const TJson& AJson);
    TJson Marshal() const override;
};

using TConRespJuridicosList = TModelListOf<TConRespJuridico>;
using TConRespJuridicoEntidadesList = TModelListOf<TConRespJuridicoEntidade>;

class TConRespJuridicoDAO {
public:
    explicit TConRespJuridicoDAO(IConnection& Aconnection) : FConnection(Aconnection) {}

    // The officers the query selects ("conRespJuridicos") with the name of their kind, paged.
    std::shared_ptr<TConRespJuridicosList> getConRespJuridicoDAO(TRequestRef Req);
    // tpPost: the next free code (a concurrent insert that took it makes this one take the
    // following); tpPut: the model's code, inserted when there is none. Empty texts and a CON_CP
    // of 0 are stored as null; the kind as sent. A date that is no date fails with
    // "Data inválida '<text>'".
    TConRespJuridico& AppendEditRecord(TConRespJuridico& ARespJuridico,
                                       TTipoAcaoGravar ATipoAcaoGravar);
    bool DeleteRecordById(int Aid);
    // True when an officer of kind ATipo has exactly this CPF.
    bool VerificaExisteRespJuridicoDAO(const std::string& ACpfJuridico, int ATipo);

private:
    IConnection& FConnection;
};

class TConRespJuridicoEntidadeDAO {
public:
    explicit TConRespJuridicoEntidadeDAO(IConnection& Aconnection) : FConnection(Aconnection) {}

    // The links the query selects ("conRespJuridicoEntidades") with the entity's name; paged
    // unless the path holds "/detalhe". A link whose entity is missing is not listed.
    std::shared_ptr<TConRespJuridicoEntidadesList> getConRespJuridicoEntidade(TRequestRef Req);
    std::shared_ptr<TConRespJuridicoEntidadesList> getConRespJuridicoEntidade(
        TRequestRef Req, const TQueryDict& AFilter);
    // One link per officer and entity: writing the same pair again renumbers that link.
    // tpPost: the next number of the whole table (a number a concurrent insert took makes this
    // one take the following); tpPut: the model's. An officer or entity of 0 is stored as null.
    TConRespJuridicoEntidade& AppendEditRecord(TConRespJuridicoEntidade& AConRespJuridicoEntidade,
                                               TTipoAcaoGravar ATipoAcaoGravar);
    // By the link number CODIGO.
    bool DeleteRecordById(int Aid);
    bool DeleteRecordByRespJuridico(int AJuridico);

private:
    IConnection& FConnection;
};
