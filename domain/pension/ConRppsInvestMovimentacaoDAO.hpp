#pragma once
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "domain/pension/ConRppsInvestMovimentacao.hpp"
#include "framework/Connection.hpp"
#include "framework/ModelBase.hpp"
#include "framework/RequestRef.hpp"
#include "server/core/AccessTypes.hpp"

// What a redemption of income takes of its investment for its revenue entry: the revenue item
// (TBO_RECEITA.ID and reduced code of the investment's revenue in the exercise) and the origin
// of the resource.
struct TInvestimentoReceita {
    int id_receita = 0;
    int reo_codigo = 0;
    int rec_prev_orig_recurso = 0;
    int rec_prev_tipo_ug = 0;
    std::string rec_prev_ug;
};

// The movements of the investments (CON_RPPS_INVEST_MOVIMENTACAO) on the caller's connection:
// every statement runs inside the caller's transaction, none starts, commits or rolls back.
// Values are bound. The request (live or a snapshot) gives the entity and the exercise.
class TConRppsInvestMovimentacaoDAO {
public:
    explicit TConRppsInvestMovimentacaoDAO(IConnection& Aconnection) : FConnection(Aconnection) {}

    // The movements of the request's entity and exercise with their investment's description,
    // the operation's text, the IPC 14 mark, the investment type's name and the text of the
    // last change, filtered and ordered by the query's JSON names; paged unless the path
    // contains "/detalhe". nullptr when none.
    std::shared_ptr<TConRppsInvestMovimentacaosList> getConRppsInvestMovimentacao(TRequestRef Req);

    // Writes the movement of its entity and exercise (the caller sets both). A movement number
    // above 0 names the movement to update (the row of that number, the record's id preferred
    // where an older database repeats a number), changing its date or type in place; a number
    // that is not stored is inserted under that number. Without a number, tpPut with an id
    // updates the row of that id and anything else inserts a new movement under the greatest
    // number of the entity and exercise plus one, taken in the insert itself: a number another
    // save took meanwhile is never written over, the next one is taken. VERSAO_ESTADO is the
    // installation's, DATAMOD today; REGISTRA_IPC14, COC_CODIGO and TIPO_RESGATE are null when
    // negative. id, movCodigo, lvrRazaoFinanceiro, lvrRazaoFinanceiroIni and idLvrdiario come
    // back from the stored row. A date that is none fails before anything is written.
    TConRppsInvestMovimentacao& AppendEditRecord(TConRppsInvestMovimentacao& AMovimentacao,
                                                 TTipoAcaoGravar ATipoAcaoGravar);

    // Deletes the movement with that ID unless its month was protocolled; true when it went.
    bool DeleteRecordById(int AId);
    // The same within the request's entity (a movement of another is none).
    bool DeleteRecordById(TRequestRef Req, int AId);

    // The PCASP code of the first adjustment of the investment in year AExeAno whose account
    // is missing from that year's chart (no title there); empty when there is none.
    std::string verificaClassificao(int AIdInvestimento, int AExeAno);
    // True when every source (at a percentage above 0) of revenue AReoCodigo is linked to bank
    // account ACocCodigo.
    bool verifica_fonte_receita(int ACocCodigo, int AExeAno, int AEntCodigo, int AReoCodigo);
    // True when the source code AFonte ("1500.0000000") is linked, active, to the account; a
    // blank code passes.
    bool verifica_fonte_conta(int ACocCodigo, int AExeAno, int AEntCodigo,
                              const std::string& AFonte);
    // The loss check of one entry's source codes: for a redemption (type exactly 3) with a
    // loss below 0, true when the codes that are not blank are all of one class (second
    // character "1": the exercise's resources; anything else: other exercises'). False when
    // both classes occur, when no code is given, and for any other type.
    static bool verifica_fonte_exercicio(int AExeAno, int ATipoOperacao,
                                         const std::vector<std::string>& AFontes, double APerda);
    // True when no other movement (another number) of the entity, exercise, state version,
    // investment, type, date, application number and year exists.
    bool verificaLancamento(int AExeAno, int AEntCodigo, int ATipoOperacao, int AIdInvestimento,
                            const std::string& AData, int ANumapr, int AAno, int AMovCodigo);
    // The checks before deleting movement AId of the request's entity: initialisation type,
    // protocol, the exercise and the month of its date against the request's; status false
    // with one entry per failed check (a movement that is none fails the last two).
    TReturnError VerificaExclusao(TRequestRef Req, int AId);

    // The initialisation movements (negative type) of the request's entity and exercise whose
    // investment has no movement in an earlier exercise, filtered by the query; always counted
    // for the paging block. nullptr when none.
    std::shared_ptr<TConRppsInvestMovimentacaosList> getConRppsInvestMovimentacaoInicio(
        TRequestRef Req);
    std::shared_ptr<TConRppsInvestMovimentacaosList> getConRppsInvestMovimentacaoInicio(
        TRequestRef Req, const TQueryDict& AFilter);

    // What can be redeemed of investment AIdInvestimento at the query's "data" (required:
    // "O filtro data é obrigatório."): the applications of the principal and the net
    // valuation up to that date, or only the net devaluation when there is one. All zero for
    // an investment that is none.
    TSaldoResgate verificaSaldoInvestimento(TRequestRef Req, int AIdInvestimento);

    // The stored movement AId of the request's entity; nullptr when none.
    std::shared_ptr<TConRppsInvestMovimentacao> getById(TRequestRef Req, int AId);
    // Removes the bank rows (CON_CC_LANCAMENTOS) a movement wrote: those of its entity and
    // exercise carrying its journal link (ID_LVRDIARIO) and its ledger link (LVR_LANC_RAZAO).
    // True when any went; nothing for a movement without links.
    bool DeleteLancamentosBancarios(const TConRppsInvestMovimentacao& AMovimentacao);

    // The revenue link of investment AIdInvestimento of entity AEntCodigo for exercise AExeAno
    // (the reduced code is the investment's, else its adjustment's of that year); nullopt when
    // the investment is none.
    std::optional<TInvestimentoReceita> getInvestimentoReceita(int AIdInvestimento, int AExeAno,
                                                               int AEntCodigo);
    // The IDs of the budget revenue entries of movement number AMovCodigo (MOV_INVESTIMENTO) of
    // the exercise and entity.
    std::vector<int> getReceitasMovimento(int AExeAno, int AEntCodigo, int AMovCodigo);

private:
    IConnection& FConnection;
};
