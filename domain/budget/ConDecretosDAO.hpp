#pragma once
#include <memory>
#include <string>
#include <vector>

#include "domain/budget/ConDecretos.hpp"
#include "framework/Connection.hpp"
#include "framework/RequestRef.hpp"
#include "server/core/AccessTypes.hpp"

// The decrees of additional credit (CON_DECRETOS) of the request's exercise and entity, on the
// request's connection: lists, the save, the delete and the checks the decree validation and
// the decree form ask. The callers own the transaction.
class TConDecretosDAO {
public:
    explicit TConDecretosDAO(IConnection& Aconnection) : FConnection(Aconnection) {}

    // The decrees of the request's exercise and entity ("conDecretoss") with the name of the
    // reducing entity when it is another one, filtered and ordered by the query; paged unless
    // the path holds "/detalhe". nullptr when no row matches.
    std::shared_ptr<TConDecretossList> getConDecretos(TRequestRef Req);
    std::shared_ptr<TConDecretossList> getConDecretos(TRequestRef Req, const TQueryDict& AFilter);
    // The decrees of the exercise (every entity) that a batch change of publication data works
    // on: query "dec1"-"dec2" (0-999999), "dataInicial"-"dataFinal" (the whole exercise),
    // "semPublicar" ("S": only those without a publication date) and "ndecreto2".
    std::shared_ptr<TConDecretossList> getConDecretosLotes(TRequestRef Req);
    // The stored decree of that ID (any entity); nullptr when there is none.
    std::shared_ptr<TConDecretos> getById(int Aid);
    // tpPost inserts the decree under the next DEC_NDECRETO of its exercise (a number taken
    // meanwhile makes it take the following one) and the next file sequence shared with the
    // register's decrees; tpPut updates the decree of the model's ID, keeping its number
    // ("Decreto não localizado." when there is none). USUARIO is the request's user, DATAMOD
    // today; ENT_CODIGO2 0 stores ENT_CODIGO. The model then holds ID, DEC_NDECRETO,
    // SEQ_ARQUIVO and LVR_RAZAO_ORC as stored.
    TConDecretos& AppendEditRecord(TConDecretos& AConDecretos, TTipoAcaoGravar ATipoAcaoGravar,
                                   TRequestRef Req);
    // The publication data (date, vehicle and its kind, URL, and the file sequence when above
    // 0) of the decree of the model's ID and the request's entity, stamped with the request's
    // user; the model then holds the stored DEC_NDECRETO, SEQ_ARQUIVO and ID. Unchanged when
    // no row of the entity has that ID.
    TConDecretos& AppendEditLote(TConDecretos& AConDecretos, TTipoAcaoGravar ATipoAcaoGravar,
                                 TRequestRef Req);
    // The publication date (null when blank) and vehicle of one decree of the entity Aentidade
    // (another entity's decree is none of its own); true when it changed.
    bool setPublicacao(int Aid, int Aentidade, int Aidusuario, const std::string& data_publicacao,
                       const std::string& veiculo);
    // Deletes the decree row of that ID (its lines go first, through the line DAOs).
    bool DeleteRecordById(int Aid);

    // What a decree by excess of revenue may still use of the re-estimates of one source up to
    // Data (dd/mm/yyyy), of one entity's exercise (the request's: another entity's re-estimates
    // and decrees are none of its balance): its re-estimates less its supplements of such
    // decrees on appropriations of that source. After 2021 the source key
    // holds the breakdown and the STN key the destination, unless decreto_excesso_fonte asks the
    // short keys.
    double verificaSaldoEstimativa(int Ano, int Entidade, const std::string& Data,
                                   const std::string& _fonte, const std::string& _fontestn,
                                   int decreto_excesso_fonte);
    // True when the classification of the appropriation entered the budget this month by a
    // special credit on a zero fixed value.
    bool verificaDotacaoOrcamento(TRequestRef Req, int desCodreduzido);
    // True when no other active appropriation of the same classification carries a value.
    bool verificaDotacaoCreditoEspecial(TRequestRef Req, int desCodreduzido);
    // True when another active appropriation of the same classification exists.
    bool verificaDotacaoCreditoSuplementar(TRequestRef Req, int desCodreduzido);
    // True when the appropriation is foreseen and may only be supplemented.
    bool verificaDotacaoOrcamentoSuplementar(TRequestRef Req, int desCodreduzido);
    // On an installation of the state "MS": the DEC_NDECRETO of another decree of the entity
    // with this number, law and date but another kind; 0 when none (and elsewhere).
    // AExcetoId leaves that decree (the one being edited) out.
    int verificaNumeroDecreto(TRequestRef Req, int DecTipo, int ndecreto2, int dec_nlei,
                              const std::string& Adecdata, int AExcetoId = 0);
    // The law of another decree of the entity with this number under another law; 0 when none.
    int verificaLeiDecreto(TRequestRef Req, int ndecreto2, int dec_nlei, int AExcetoId = 0);
    // The number when a decree of the entity has it under this law with another date; 0 when
    // none.
    int verificaDecretoOutraLei(TRequestRef Req, int ndecreto2, int dec_nlei,
                                const std::string& Adecdata, int AExcetoId = 0);
    // What the clause of law Anlei for decree kind Atipo_decreto still has available in the
    // request's exercise (SP_LEI_SALDO); 0 when the law has no such clause.
    double verificaSaldoDisponivelLei(TRequestRef Req, int Anlei, int Atipo_decreto);
    // Why the decree of that ID may not be deleted: sent to the audit court, of another month
    // than the request's (path "DELETE"). A decree that does not exist passes. Never raises.
    TReturnError VerificaExclusaoDecretos(TRequestRef Req, int Aid);

private:
    IConnection& FConnection;
};

// The supplement lines (CON_DECRETO_SUP) and reduction lines (CON_DECRETO_RED) of decrees.
// A line is stored under the exercise and entity its decree gives it (supplements the decree's
// entity, reductions the reducing one) and numbered within them.
class TConDecretoSupDAO {
public:
    explicit TConDecretoSupDAO(IConnection& Aconnection) : FConnection(Aconnection) {}

    // The supplement lines of the request's exercise and entity with their appropriation's
    // text ("conDecretoSups"), filtered by the query (the detail sets "decNdecreto").
    std::shared_ptr<TConDecretoSupsList> getConDecretoSup(TRequestRef Req);
    std::shared_ptr<TConDecretoSupsList> getConDecretoSup(TRequestRef Req,
                                                          const TQueryDict& AFilter);
    // Stores the line: one stored for the same decree (ID_DECRETO), exercise and entity is
    // updated by its ID; anything else is a new line under the next SUP_NLANC of its exercise
    // and entity. The model then holds ID and SUP_NLANC.
    TConDecretoSup& AppendEditRecord(TConDecretoSup& ALine, TTipoAcaoGravar ATipoAcaoGravar,
                                     TRequestRef Req);
    bool DeleteRecordById(int Aid);
    // Deletes every line of the decree of that ID.
    bool DeleteRecordByIdDecretos(int Aid);
    // Deletes the lines of the decree of that ID other than AKeep (the lines the body kept).
    int DeleteOtherLines(int AIdDecreto, const std::vector<int>& AKeep);

private:
    IConnection& FConnection;
};

class TConDecretoRedDAO {
public:
    explicit TConDecretoRedDAO(IConnection& Aconnection) : FConnection(Aconnection) {}

    // The reduction lines of the exercise and of ent_codigo (the request's entity when 0).
    std::shared_ptr<TConDecretoRedsList> getConDecretoRed(TRequestRef Req, int ent_codigo);
    // The same, filtered by AFilter.
    std::shared_ptr<TConDecretoRedsList> getConDecretoRed(TRequestRef Req,
                                                          const TQueryDict& AFilter,
                                                          int ent_codigo);
    TConDecretoRed& AppendEditRecord(TConDecretoRed& ALine, TTipoAcaoGravar ATipoAcaoGravar,
                                     TRequestRef Req);
    bool DeleteRecordById(int Aid);
    bool DeleteRecordByIdDecretos(int Aid);
    int DeleteOtherLines(int AIdDecreto, const std::vector<int>& AKeep);

private:
    IConnection& FConnection;
};
