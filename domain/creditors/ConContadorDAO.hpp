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

// The accountants of the database (CON_CONTADOR), the periods in which each holds the post
// (CON_CONTADOR_PERIODO) and the entities each serves (CON_CONTADOR_ENTIDADE). The register is
// the database's: no read is narrowed by the request's entity, exercise or user.

// The text columns of CON_CONTADOR after the code, in the order a save writes them (CON_CP and
// CON_ESCOLARIDADE, integers, stand between them). X(member, JSON name).
#define TORVANE_CON_CONTADOR_TEXTS(X)                                                          \
    X(con_nome, "conNome") X(con_cnpj, "conCnpj") X(con_cpf, "conCpf") X(con_crc, "conCrc")    \
    X(con_end, "conEnd") X(con_num, "conNum") X(con_compl, "conCompl")                         \
    X(con_bairro, "conBairro") X(con_cep, "conCep")
#define TORVANE_CON_CONTADOR_TEXTS2(X)                                                         \
    X(con_fone, "conFone") X(con_fax, "conFax") X(con_email, "conEmail") X(con_rg, "conRg")    \
    X(con_estado_civil, "conEstadoCivil") X(con_nomeconjuge, "conNomeconjuge")                 \
    X(con_cpfconjuge, "conCpfconjuge") X(con_nomepai, "conNomepai")                            \
    X(con_nomemae, "conNomemae") X(con_celfone, "conCelfone")                                  \
    X(con_contador_terceiro, "conContadorTerceiro") X(ufcrccontador, "ufcrccontador")          \
    X(con_razaosocial, "conRazaosocial") X(con_cidade, "conCidade") X(con_uf, "conUf")

// One accountant. "conContadorTerceiro" "4" is a post outsourced to a firm; "escolaridade" is
// the education level's description, read by the list and never stored.
struct TConContador : TModel<TConContador> {
    int Fcon_codigo = kNullInt;
#define TORVANE_MEMBER(name, json) std::string F##name;
    TORVANE_CON_CONTADOR_TEXTS(TORVANE_MEMBER)
    TORVANE_CON_CONTADOR_TEXTS2(TORVANE_MEMBER)
#undef TORVANE_MEMBER
    int Fcon_cp = kNullInt;
    int Fcon_escolaridade = kNullInt;
    std::string Fescolaridade;

    static const TModelTable& ModelTable();
};

// One period of the post; dates travel as pt-BR "dd/mm/yyyy".
struct TConContadorPeriodo : TModel<TConContadorPeriodo> {
    int Fid = kNullInt;
    int Fcon_codigo = kNullInt;
    std::string Fcon_data_fim;
    std::string Fcon_data_ini;
    int Fsequencia = kNullInt;

    static const TModelTable& ModelTable();
};

// One entity the accountant serves; "entNome" is read from CON_ENTIDADE.
struct TConContadorEntidade : TModel<TConContadorEntidade> {
    int Fcodigo = kNullInt;
    int Fcon_codigo = kNullInt;
    int Fent_codigo = kNullInt;
    std::string Fent_nome;
    int Fid = kNullInt;

    static const TModelTable& ModelTable();
};

// The body of a save and the answer of the detail: the accountant with "periodos" and
// "entidades".
struct TConContadorDetalhe : TConContador {
    std::vector<std::shared_ptr<TConContadorPeriodo>> Fperiodos;
    std::vector<std::shared_ptr<TConContadorEntidade>> Fentidades;

    // The accountant's members and its two child arrays; a child array that is neither absent,
    // null nor an array raises std::invalid_argument, and so does a child that is no object.
    static std::shared_ptr<TConContadorDetalhe> FromJson(const TJson& AJson);
    TJson Marshal() const override;
};

using TConContadorsList = TModelListOf<TConContador>;
using TConContadorPeriodosList = TModelListOf<TConContadorPeriodo>;
using TConContadorEntidadesList = TModelListOf<TConContadorEntidade>;

class TConContadorDAO {
public:
    explicit TConContadorDAO(IConnection& Aconnection) : FConnection(Aconnection) {}

    // The accountants the query selects ("conContadors") with their education level, paged.
    std::shared_ptr<TConContadorsList> getConContador(TRequestRef Req);
    // tpPost: the next free code (a concurrent insert that took it makes this one take the
    // following); tpPut: the model's code, inserted when there is none. Empty texts and
    // integers of 0 are stored as null; texts are stored as sent.
    TConContador& AppendEditRecord(TConContador& AConContador, TTipoAcaoGravar ATipoAcaoGravar);
    bool DeleteRecordById(int Aid);
    // True when an accountant has exactly this CPF.
    bool VerificaExisteContador(const std::string& ACpfCredor);

private:
    IConnection& FConnection;
};

class TConContadorPeriodoDAO {
public:
    explicit TConContadorPeriodoDAO(IConnection& Aconnection) : FConnection(Aconnection) {}

    // The periods the query selects ("conContadorPeriodos"), never paged.
    std::shared_ptr<TConContadorPeriodosList> getConContadorPeriodo(TRequestRef Req);
    std::shared_ptr<TConContadorPeriodosList> getConContadorPeriodo(TRequestRef Req,
                                                                    const TQueryDict& AFilter);
    // tpPost: the next sequence of the whole table; tpPut: the model's, for the accountant.
    // A date that is no date fails with "Data inválida '<text>'". The model gets the stored
    // id, accountant and sequence.
    TConContadorPeriodo& AppendEditRecord(TConContadorPeriodo& AConContadorPeriodo,
                                          TTipoAcaoGravar ATipoAcaoGravar);
    bool DeleteRecordById(int Aid);
    bool DeleteRecordByContador(int AContador);

private:
    IConnection& FConnection;
};

class TConContadorEntidadeDAO {
public:
    explicit TConContadorEntidadeDAO(IConnection& Aconnection) : FConnection(Aconnection) {}

    // The links the query selects ("conContadorEntidades") with the entity's name; paged
    // unless the path holds "/detalhe". A link whose entity is gone is not listed.
    std::shared_ptr<TConContadorEntidadesList> getConContadorEntidade(TRequestRef Req);
    std::shared_ptr<TConContadorEntidadesList> getConContadorEntidade(TRequestRef Req,
                                                                      const TQueryDict& AFilter);
    // tpPost: the next link number of the accountant; tpPut: the model's. The model gets the
    // stored id and number.
    TConContadorEntidade& AppendEditRecord(TConContadorEntidade& AConContadorEntidade,
                                           TTipoAcaoGravar ATipoAcaoGravar);
    bool DeleteRecordById(int Aid);
    bool DeleteRecordByContador(int AContador);

private:
    IConnection& FConnection;
};
