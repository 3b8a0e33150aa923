#pragma once
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "domain/commitments/CommitmentColumns.hpp"
#include "domain/commitments/CommitmentJson.hpp"
#include "domain/commitments/CommitmentShared.hpp"
#include "domain/document_flow/AutomaticAnnulment.hpp"
#include "domain/document_flow/ChildRows.hpp"
#include "domain/document_flow/DocumentFlow.hpp"
#include "domain/document_flow/LiquidationFrame.hpp"
#include "domain/document_flow/Reads.hpp"
#include "domain/liquidation/ConLiquidacaoRequisicaoItemDAO.hpp"
#include "domain/liquidation/ConNotaFiscalAnulDAO.hpp"
#include "domain/liquidation/LiquidationDates.hpp"
#include "domain/liquidation/LiquidationPartRow.hpp"
#include "framework/AmountSum.hpp"
#include "framework/Connection.hpp"
#include "framework/Json.hpp"
#include "framework/Numbering.hpp"
#include "framework/RequestRef.hpp"
#include "framework/ReturnDefault.hpp"
#include "server/core/AccessTypes.hpp"
#include "server/core/ResourceHandler.hpp"
#include "server/http/HorseRequest.hpp"
#include "server/http/HorseResponse.hpp"

// The child rows of a liquidation annulment, the same for the annulment of a liquidation of the
// year and for one of restos: its funding sources, the procurement requisitions it gives back
// and their product lines, each under the annulment's ID and repeating its key. An annulment
// declares its tables in one struct D:
//   kSource, kRequisition, kItem  the class name, table and list member of each child;
//   kItemsKey                     the JSON member of a requisition's items;
//   kItemKeys                     how an item writes its requisition and item code;
//   kRestos                       the rows of a restos annulment: the restos commitment's year
//                                 (EMP_ANO) is part of their key, and a source is listed even
//                                 where its names are missing from the registries.
// Each child table is a TChildRows declaration with its data access. Here stand as well the
// write of the annulment's own record and the one flow of both annulments (TFlow, Register):
// each controller declares only what differs. Every statement runs on the caller's connection
// and transaction; values are bound.
namespace TLiquidationAnnulmentRows {

// Writes annulment m into ATable in the caller's transaction; AUser is the request's user. Without
// an action (tpNone) it raises ANoAction (std::invalid_argument) before anything. An insert
// (tpPost) takes the next number of the annulment's entity and exercise (the unique key refuses a
// number another save took meanwhile, and the next one is tried). A change is an UPDATE of the
// stored row AWhere selects (":ANU_ID" is the record's id), its columns AKept left as they are, so
// that it never inserts a row: ANotFound is raised when there is none. Sets id and lanu_codigo.
// Values are taken first: a bad date fails before a number is taken.
template <class TModel>
TModel& WriteRecord(IConnection& AConnection, const char* ATable, TModel& m,
                    TTipoAcaoGravar AAction, int AUser, const std::vector<std::string>& AKept,
                    const std::string& AWhere, const std::string& ANotFound,
                    const std::string& ANoAction) {
    if (AAction == TTipoAcaoGravar::tpNone)
        throw std::invalid_argument(ANoAction);
    TEmpRecords::TWrite write = TLiquidationDates::Prepare(m, TModel::Columns(), true, AUser);
    const auto take = [&](const std::shared_ptr<IDataSet>& AStored) {
        const int id = TEmpRecords::IntOf(TDocumentFlow::FirstValue(AStored, "ID"));
        if (id == kNullInt)
            return false;
        m.Fid = id;
        m.Flanu_codigo = TEmpRecords::IntOf(TDocumentFlow::FirstValue(AStored, "LANU_CODIGO"));
        return true;
    };
    if (AAction == TTipoAcaoGravar::tpPost) {
        TNumbering::InsertWithNextNumber(
            AConnection, ATable, "LANU_CODIGO",
            [&](int ANumber) {
                write.Set("LANU_CODIGO", TFieldValue(ANumber));
                take(TEmpRecords::Run(AConnection, ATable, write, "", "ID, LANU_CODIGO"));
            },
            TChildRows::InExercise(m.Fexe_ano, m.Fent_codigo));
        return m;
    }
    write.Set("ANU_ID", TFieldValue(m.Fid));
    if (!take(TLiquidationDates::WriteNumbered(AConnection, ATable, write, false, "", AKept, AWhere,
                                               "ID, LANU_CODIGO")))
        throw std::runtime_error(ANotFound);
    return m;
}

// What a child table is called.
struct TNames {
    const char* Class;   // the model's class name
    const char* Table;   // its table
    const char* Member;  // the member of its list
};

// The matching columns of a child row: the key it repeats from its annulment, then ARest.
inline std::string Matching(bool ARestos, const char* ARest) {
    std::string columns = "LANU_CODIGO, LIQ_NUMERO, EMP_N_EMPENHO, ENT_CODIGO, EXE_ANO";
    if (ARestos)
        columns += ", EMP_ANO";
    columns += ARest;
    return columns;
}

// AColumns with, for the row of a restos annulment, the restos commitment's year at AAt.
template <class T>
std::vector<TEmpColumn> WithYear(bool ARestos, std::vector<TEmpColumn> AColumns, size_t AAt,
                                 TEmpWrite ARule) {
    if (ARestos)
        AColumns.insert(AColumns.begin() + static_cast<long>(AAt),
                        EmpField(&T::Femp_ano, "emp_ano", ARule));
    return AColumns;
}

// A funding source from which the annulment takes value back (ID_LIQUIDACAOANUL), matched on
// the annulment's key and the source's use, code and split. From 2023 on DRGRP_CODIGO holds the
// use identifier, DRESP_CODIGO the source and DESTREC_CODIGO the split of seven digits.
template <class D>
struct TSource : TFonteClassificada<TChildRows::TRow<TSource<D>>> {
    using B = TFonteClassificada<TChildRows::TRow<TSource<D>>>;
    static constexpr const char* kClassName = D::kSource.Class;
    int Femp_ano = kNullInt;  // a column of restos rows only
    int Fid_liquidacaoanul = kNullInt;
    int Flanu_codigo = kNullInt;
    int Fliq_numero = kNullInt;
    double Fvalor_anulacao = 0;

    static std::vector<TEmpColumn> MakeColumns() {
        using T = TSource<D>;
        using W = TEmpWrite;
        return WithYear<T>(D::kRestos,
                           EmpJoin({B::ClassificationColumns(W::AsIs, W::AsIs),
                                    B::KeyColumns(),
                                    {EmpField(&T::Fid_liquidacaoanul, "id_liquidacaoanul", W::AsIs),
                                     EmpField(&T::Flanu_codigo, "lanu_codigo", W::AsIs),
                                     EmpField(&T::Fliq_numero, "liq_numero", W::AsIs),
                                     EmpField(&T::Fvalor_anulacao, "valor_anulacao", W::Amount)},
                                    B::DescriptionColumns("descricao")}),
                           4, W::AsIs);
    }
};

// The sources of the request's entity and exercise that the query's keys select
// ("idLiquidacaoanul"), with the names of their source, split and national classification (a
// source of the year without those rows for its exercise and the installation's state is left
// out); paged unless the path holds "/detalhe". A write matches the annulment's key and the
// source's use, code and split; the deletes go by the annulment's ID.
template <class D>
const TChildRows::TTable& SourceTable() {
    static const std::string join = D::kRestos ? " LEFT JOIN " : " JOIN ";
    static const std::string list =
        std::string(
            "SELECT L.LANU_CODIGO, L.LIQ_NUMERO, L.EMP_N_EMPENHO, L.ENT_CODIGO, L.EXE_ANO,") +
        (D::kRestos ? " L.EMP_ANO," : "") +
        " L.IDUSO, L.FONTE, L.DESDOBRAMENTO, L.VALOR_ANULACAO, L.DRGRP_CODIGO,"
        " L.DRESP_CODIGO, L.DESTREC_CODIGO, L.ID_LIQUIDACAOANUL, L.ID, FR.DESCRICAO,"
        " TDF.DESCRICAO AS DESC_DESDOBRAMENTO, TFS.DRESP_DESCRICAO, TFS.DESTREC_DESCRICAO"
        " FROM " +
        D::kSource.Table + " L" + join +
        "TBO_FONTE_RECURSOS FR ON (L.FONTE = FR.CODIGO AND L.EXE_ANO = FR.EXE_ANO"
        " AND FR.VERSAO_ESTADO = :ROWS_UF)" +
        join +
        "TBO_DESDOBRAMENTO_FONTE TDF ON (L.DESDOBRAMENTO = TDF.CODIGO"
        " AND L.EXE_ANO = TDF.EXE_ANO AND TDF.VERSAO_ESTADO = :ROWS_UF)" +
        join +
        "TBO_FONTERECURSOS_STN TFS ON (L.EXE_ANO = TFS.EXE_ANO"
        " AND L.DRGRP_CODIGO = TFS.DRGRP_CODIGO AND L.DRESP_CODIGO = TFS.DRESP_CODIGO" +
        (D::kRestos ? " AND L.DESTREC_CODIGO = TFS.DESTREC_CODIGO" : "") +
        " AND L.IDUSO || L.FONTE = TFS.FONTE_RECURSOS"
        " AND L.DESDOBRAMENTO = TFS.DESDOBRAMENTO_FONTE AND TFS.VERSAO_ESTADO = :ROWS_UF)"
        " WHERE L.EXE_ANO = :ROWS_EXE AND L.ENT_CODIGO = :ROWS_ENT";
    static const std::string matching = Matching(D::kRestos, ", IDUSO, FONTE, DESDOBRAMENTO");
    static const TChildRows::TTable table{.Name = D::kSource.Table,
                                          .Member = D::kSource.Member,
                                          .List = list.c_str(),
                                          .Entity = "ROWS_ENT",
                                          .Exercise = "ROWS_EXE",
                                          .State = "ROWS_UF",
                                          .Paging = TChildRows::TPaging::NotOnDetail,
                                          .Matching = matching.c_str(),
                                          .ById = "ID_LIQUIDACAOANUL"};
    return table;
}

template <class D>
class TSourceDAO : public TChildRows::TDAO<TSource<D>> {
public:
    explicit TSourceDAO(IConnection& AConnection)
        : TChildRows::TDAO<TSource<D>>(AConnection, SourceTable<D>()) {}

    // Writes the source, whatever the action (with or without the request, which it does not
    // need). From 2023 on the national classification is the source itself: derived from use,
    // source and split first (and kept in the model). Sets id.
    TSource<D>& AppendEditRecord(TSource<D>& m, TTipoAcaoGravar, TRequestRef = {}) {
        m.ClassifyBySource();
        return this->Upsert(m, this->Prepare(m, 0));
    }
};

// A product line of a requisition the annulment gives back, under its requisition row
// (ID_REQUISICAO), with the members of a liquidation's; its requisition row and item code are
// written by D::kItemKeys. One row per (requisition row, item code, product).
template <class D>
struct TItem : TLiquidacaoReqItemRow<TItem<D>> {
    static constexpr const char* kClassName = D::kItem.Class;

    static std::vector<TEmpColumn> MakeColumns() {
        std::vector<TEmpColumn> columns = TLiquidacaoReqItemRow<TItem<D>>::MakeColumns();
        for (TEmpColumn& column : columns)
            if (column.Line.Column == "cditemrequisicao" || column.Line.Column == "id_requisicao")
                column.Rule = D::kItemKeys;
        return columns;
    }
};

// The items that the query's keys select ("idRequisicao"), unpaged; a write, whatever the
// action, matches requisition row, item code and product.
template <class D>
const TChildRows::TTable& ItemTable() {
    static const std::string list =
        std::string(
            "SELECT I.ID, I.ID_REQUISICAO, I.CDITEMREQUISICAO, I.CDPRODUTO,"
            " I.NMPRODUTO, I.UNIDADE, I.QUANTIDADE, I.VUNITARIO, I.VALOR_DESCONTO,"
            " I.VTOTAL FROM ") +
        D::kItem.Table + " I";
    static const TChildRows::TTable table{.Name = D::kItem.Table,
                                          .Member = D::kItem.Member,
                                          .List = list.c_str(),
                                          .Paging = TChildRows::TPaging::Never,
                                          .Matching = "ID_REQUISICAO, CDITEMREQUISICAO, CDPRODUTO"};
    return table;
}

template <class D>
struct TItemDAO : TChildRows::TDAO<TItem<D>> {
    explicit TItemDAO(IConnection& AConnection)
        : TChildRows::TDAO<TItem<D>>(AConnection, ItemTable<D>()) {}
};

// A procurement requisition the annulment gives back, under the annulment's ID (ID_ANULACAO).
// One row per annulment key and requisition code (keys below 1 are null; ARREDONDARVALOR below 1
// is 0); the procurement process is no part of the key.
template <class D>
struct TRequisition : TChildRows::TRow<TRequisition<D>> {
    static constexpr const char* kClassName = D::kRequisition.Class;
    int Farredondarvalor = kNullInt;
    int Fcdlicitacao = kNullInt;
    int Fcdrequisicao = kNullInt;
    std::string Fdtrequisicao;
    int Femp_ano = kNullInt;  // a column of restos rows only
    int Femp_n_empenho = kNullInt;
    int Fent_codigo = kNullInt;
    int Fexe_ano = kNullInt;
    int Fid = kNullInt;
    int Fid_anulacao = kNullInt;
    int Flanu_codigo = kNullInt;
    int Fliq_numero = kNullInt;
    std::string Fnrrequisicao;
    std::string Fstatus;
    std::string Futilizacao;
    double Fvalor = 0;
    double Fvalor_desconto = 0;
    double Fvalor_total = 0;

    static std::vector<TEmpColumn> MakeColumns() {
        using T = TRequisition<D>;
        using W = TEmpWrite;
        return WithYear<T>(
            D::kRestos,
            {EmpField(&T::Farredondarvalor, "arredondarvalor", W::ZeroBelow1),
             EmpField(&T::Fcdlicitacao, "cdlicitacao", W::NullBelow1),
             EmpField(&T::Fcdrequisicao, "cdrequisicao", W::NullBelow1),
             EmpField(&T::Fdtrequisicao, "dtrequisicao", W::Date),
             EmpField(&T::Femp_n_empenho, "emp_n_empenho", W::NullBelow1),
             EmpField(&T::Fent_codigo, "ent_codigo", W::NullBelow1),
             EmpField(&T::Fexe_ano, "exe_ano", W::NullBelow1), EmpField(&T::Fid, "id", W::ReadOnly),
             EmpField(&T::Fid_anulacao, "id_anulacao", W::NullBelow1),
             EmpField(&T::Flanu_codigo, "lanu_codigo", W::NullBelow1),
             EmpField(&T::Fliq_numero, "liq_numero", W::NullBelow1),
             EmpField(&T::Fnrrequisicao, "nrrequisicao", W::Text),
             EmpField(&T::Fstatus, "status", W::Text),
             EmpField(&T::Futilizacao, "utilizacao", W::Text),
             EmpField(&T::Fvalor, "valor", W::Amount),
             EmpField(&T::Fvalor_desconto, "valor_desconto", W::Amount),
             EmpField(&T::Fvalor_total, "valor_total", W::Amount)},
            4, W::NullBelow1);
    }
};

// A requisition with its items, as the annulment's detail carries it. It owns its items; its
// paging block is never filled and answers null.
template <class D>
struct TRequisitionDetalhe : TRequisition<D> {
    std::vector<std::shared_ptr<TItem<D>>> Fitens;
    std::shared_ptr<TPaginacao> Fpaginacao;

    // The requisition's members and items of a JSON object. Raises std::invalid_argument for
    // values that do not convert.
    static std::shared_ptr<TRequisitionDetalhe> FromJson(const TJson& AJson) {
        auto requisition = JsonToModel<TRequisitionDetalhe>(AJson);
        TLiquidationParts::Read(requisition->Fitens, AJson, D::kItemsKey);
        return requisition;
    }
    TJson Marshal() const override {
        TJson json = TRequisition<D>::Marshal();
        json[D::kItemsKey] = TEmpJson::Array(Fitens);
        json["paginacao"] = Fpaginacao ? Fpaginacao->Marshal() : TJson();
        return json;
    }
};

// The requisitions of the request's entity and exercise that the query's keys select
// ("idAnulacao"), paged. A write, whatever the action, matches the annulment's key and the
// requisition code; a date that is none fails with "Data inválida '<text>'" before anything runs.
template <class D>
const TChildRows::TTable& RequisitionTable() {
    static const std::string list =
        std::string(
            "SELECT R.ID, R.LANU_CODIGO, R.LIQ_NUMERO, R.EMP_N_EMPENHO, R.ENT_CODIGO,"
            " R.EXE_ANO,") +
        (D::kRestos ? " R.EMP_ANO," : "") +
        " R.CDLICITACAO, R.CDREQUISICAO, R.NRREQUISICAO, R.UTILIZACAO, R.DTREQUISICAO,"
        " R.VALOR, R.VALOR_DESCONTO, R.STATUS, R.ARREDONDARVALOR, R.VALOR_TOTAL,"
        " R.ID_ANULACAO FROM " +
        D::kRequisition.Table + " R WHERE R.ENT_CODIGO = :ROWS_ENT AND R.EXE_ANO = :ROWS_EXE";
    static const std::string matching = Matching(D::kRestos, ", CDREQUISICAO");
    static const TChildRows::TTable table{.Name = D::kRequisition.Table,
                                          .Member = D::kRequisition.Member,
                                          .List = list.c_str(),
                                          .Entity = "ROWS_ENT",
                                          .Exercise = "ROWS_EXE",
                                          .Matching = matching.c_str(),
                                          .Prepare = &TLiquidationDates::Prepare,
                                          .ByMaster = "ID_ANULACAO"};
    return table;
}

template <class D>
class TRequisitionDAO : public TChildRows::TDAO<TRequisition<D>> {
public:
    explicit TRequisitionDAO(IConnection& AConnection)
        : TChildRows::TDAO<TRequisition<D>>(AConnection, RequisitionTable<D>()) {}

    // Deletes the requisitions of the annulment with that ID and, first, their items (an item
    // never outlives its requisition), so that they no longer give their products back; true
    // when one went.
    bool DeleteRecordByIdMaster(int Aid) {
        this->Execute(std::string("DELETE FROM ") + D::kItem.Table +
                          " WHERE ID_REQUISICAO IN (SELECT R.ID FROM " + D::kRequisition.Table +
                          " R WHERE R.ID_ANULACAO = ?)",
                      Aid);
        return TChildRows::TDAO<TRequisition<D>>::DeleteRecordByIdMaster(Aid);
    }
};

// The members the annulment of a liquidation of the year (CON_LIQUIDACAO_ANULACAO) and of a
// restos liquidation (CON_LIQUIDACAO_RESTOS_ANUL) both have; each model declares its own
// members and its column table, whose order is the order of its answers.
template <class TSelf>
struct TRecord : TChildRows::TRow<TSelf> {
    std::string Fanulacao_automatica;
    int Fcdeventocontabil = kNullInt;
    std::string Fdatamod;
    int Femp_n_empenho = kNullInt;
    int Fent_codigo = kNullInt;
    int Fexe_ano = kNullInt;
    int Fid = kNullInt;
    int Fid_liquidacao = kNullInt;
    int Flanu_codigo = kNullInt;
    std::string Flanu_data;
    int Flanu_dia = kNullInt;
    int Flanu_mes = kNullInt;
    double Flanu_valor = 0;
    std::string Fliq_motivo;
    int Fliq_numero = kNullInt;
    int Fnclvr_lcto = kNullInt;
    std::string Fprotocolo;
    int Fusuario = kNullInt;
    int Fid_despesa = kNullInt;
    // Read with the list only.
    int Fcre_codigo = kNullInt;
    std::string Fcre_nome;
    int Fdes_codreduzido = kNullInt;
    std::string Fdotacao;
    std::string Forg_unidade;
    std::string Ftipo_empenho;
    std::string Fdes_subelemento;
    std::string Fsub_descricao;
    int Fcfg_contribuinte_cprb = kNullInt;
    std::string Fcfg_produtor_rural;
    std::string Fcfg_cre_pessoa;
    bool Fcfg_notafiscal = false;
};

// An annulment that carries invoice annulments (FnotaFiscalAnulacao, the current year's): they
// sit between its sources and its requisitions, read, written and deleted with them.
template <class T>
concept TWithInvoices = requires(T& t) {
    t.FnotaFiscalAnulacao;
};

// The annulment TAnnulment with the children its detail carries (the body of its save, the
// answer of its detail), in this order: its funding sources ("liquidacaoAnulacaoFonte"), its
// invoice annulments ("notaFiscalAnulacao", TWithInvoices) and its requisitions with their items
// (D::kRequisitionsKey). It owns its elements.
template <class TSelf, class TAnnulment, class D>
struct TDetail : TAnnulment {
    std::vector<std::shared_ptr<TSource<D>>> FliquidacaoAnulacaoFonte;
    std::vector<std::shared_ptr<TRequisitionDetalhe<D>>> FrequisicaoDetalheArray;

    // The annulment (its date cleaned) and its children of a JSON object. Raises
    // std::invalid_argument for values that do not convert.
    static std::shared_ptr<TSelf> FromJson(const TJson& AJson) {
        auto d = JsonToModel<TSelf>(AJson);
        d->Flanu_data = TLiquidationDates::Cleaned(d->Flanu_data);
        TLiquidationParts::Read(d->FliquidacaoAnulacaoFonte, AJson, "liquidacaoAnulacaoFonte");
        if constexpr (TWithInvoices<TSelf>)
            TLiquidationParts::Read(d->FnotaFiscalAnulacao, AJson, "notaFiscalAnulacao");
        TLiquidationParts::Read(d->FrequisicaoDetalheArray, AJson, D::kRequisitionsKey);
        return d;
    }
    TJson Marshal() const override {
        TJson json = TAnnulment::Marshal();
        json["liquidacaoAnulacaoFonte"] = TEmpJson::Array(FliquidacaoAnulacaoFonte);
        if constexpr (TWithInvoices<TSelf>)
            json["notaFiscalAnulacao"] =
                TEmpJson::Array(static_cast<const TSelf*>(this)->FnotaFiscalAnulacao);
        json[D::kRequisitionsKey] = TEmpJson::Array(FrequisicaoDetalheArray);
        return json;
    }
};

// The annulled liquidation of annulment m, of its entity and exercise (and of a restos
// annulment by the restos commitment's year): its ID into m, and of the current year's its
// commitment's. Raises "Liquidação[ de restos] não encontrada." when there is none.
template <class D, class TModel>
void ResolveLiquidation(TModel& m, IConnection& AConnection) {
    TLibFunctionsDatabase::TBoundValues values;
    values.Set("LIQ", m.Fliq_numero);
    values.Set("EMP", m.Femp_n_empenho);
    std::string sql = D::kRestos ? "SELECT ID FROM CON_LIQUIDACAO_RESTOS"
                                 : "SELECT ID, ID_EMPENHO FROM CON_LIQUIDACAO";
    sql += " WHERE LIQ_NUMERO = :LIQ AND EMP_N_EMPENHO = :EMP";
    if constexpr (D::kRestos) {
        sql += " AND EMP_ANO = :ANO";
        values.Set("ANO", m.Femp_ano);
    }
    values.Set("ENT", m.Fent_codigo);
    values.Set("EXE", m.Fexe_ano);
    auto rows = AConnection.GetDataSet(sql + " AND ENT_CODIGO = :ENT AND EXE_ANO = :EXE", false);
    values.BindTo(*rows);
    rows->open();
    if (rows->DataSet().IsEmpty())
        throw std::runtime_error(D::kRestos ? "Liquidação de restos não encontrada."
                                            : "Liquidação não encontrada.");
    m.Fid_liquidacao = TEmpRecords::IntOf(TDocumentFlow::FirstValue(rows, "ID"));
    if constexpr (!D::kRestos)
        m.Fid_empenho = TEmpRecords::IntOf(TDocumentFlow::FirstValue(rows, "ID_EMPENHO"));
}

// The lines of one source (use, code and split) summed into the first of them: the table keeps
// one row per source of an annulment (its writes match the source), so lines sent apart would
// otherwise leave only the last one's value stored.
template <class TRow>
void MergeBySource(std::vector<std::shared_ptr<TRow>>& ARows) {
    std::vector<std::shared_ptr<TRow>> merged;
    std::vector<TAmountSum> totals;
    for (const auto& row : ARows) {
        if (!row)
            continue;
        size_t at = 0;
        while (at < merged.size() &&
               !(merged[at]->Fiduso == row->Fiduso && merged[at]->Ffonte == row->Ffonte &&
                 merged[at]->Fdesdobramento == row->Fdesdobramento))
            ++at;
        if (at == merged.size()) {
            merged.push_back(row);
            totals.emplace_back();
        }
        totals[at].Add(row->Fvalor_anulacao);
        merged[at]->Fvalor_anulacao = totals[at].Value();
    }
    ARows = std::move(merged);
}

// The write of annulment m in the save's transaction, after its liquidation is named: the
// record (TDao's AppendEditRecord), its sources, its invoice annulments and its requisitions
// with their items, each child under the annulment's ID and key.
template <class D, class TDao, class TDetail>
void Write(TDetail& m, TDocumentFlow::TRun& run) {
    IConnection& c = run.Connection;
    ResolveLiquidation<D>(m, c);
    TDao(c).AppendEditRecord(m, run.Action, run.Snapshot);
    // The rows of ADao under the annulment's ID and key.
    const auto under = [&m](auto&& ADao, const auto& ARows) {
        for (const auto& row : ARows)
            if (row) {
                TAutomaticAnnulment::UnderAnnulment(*row, m);
                ADao.AppendEditRecord(*row, TResourceHandler::ActionFor(row->Fid));
            }
    };
    MergeBySource(m.FliquidacaoAnulacaoFonte);
    under(TSourceDAO<D>(c), m.FliquidacaoAnulacaoFonte);
    if constexpr (TWithInvoices<TDetail>)
        under(TConNotaFiscalAnulDAO(c), m.FnotaFiscalAnulacao);
    // The stored requisitions (with their items) are replaced by the received ones.
    TRequisitionDAO<D> requisicoes(c);
    TItemDAO<D> itens(c);
    requisicoes.DeleteRecordByIdMaster(m.Fid);
    for (const auto& requisicao : m.FrequisicaoDetalheArray) {
        if (!requisicao)
            continue;
        requisicao->Fid_anulacao = m.Fid;
        TAutomaticAnnulment::AnnulmentKey(*requisicao, m);
        requisicoes.AppendEditRecord(*requisicao, TResourceHandler::ActionFor(requisicao->Fid));
        for (const auto& item : requisicao->Fitens) {
            if (!item)
                continue;
            item->Fid_requisicao = requisicao->Fid;
            itens.AppendEditRecord(*item, TResourceHandler::ActionFor(item->Fid));
        }
    }
}

// The children of the detail read of annulment detail: its sources and invoice annulments
// (selected by "idLiquidacaoanul") and its requisitions (by "idAnulacao") with their items.
template <class D, class TDetail>
void ReadChildren(TDetail& detail, IConnection& c, THorseRequest& R) {
    const TQueryDict ofAnnulment{{"idLiquidacaoanul", TDocumentFlow::N(detail.Fid)}};
    detail.FliquidacaoAnulacaoFonte = TLiquidationFrame::Rows<TSourceDAO<D>>(c, R, ofAnnulment);
    if constexpr (TWithInvoices<TDetail>)
        detail.FnotaFiscalAnulacao =
            TLiquidationFrame::Rows<TConNotaFiscalAnulDAO>(c, R, ofAnnulment);
    TItemDAO<D> itens(c);
    TDocumentFlow::RequisitionsWithItems(
        detail.FrequisicaoDetalheArray,
        TRequisitionDAO<D>(c).List(R, {{"idAnulacao", TDocumentFlow::N(detail.Fid)}}), R,
        [&](THorseRequest& Q, const TQueryDict& AKeys) { return itens.List(Q, AKeys); },
        [](auto& requisicao, auto items) { requisicao.Fitens = std::move(items); });
}

// What the annulment's controller declares; the rest of its flow is the same for both. Its
// routes are under Path, their failure texts naming the liquidation with Of after it ("" for the
// current year's, " de restos"). Owner is the lock held while what the liquidation has open is
// checked and spent: the commitment's (CON_EMPENHO by number; for a restos annulment,
// D::kRestos, its restos commitment's), whose balances the annulment changes and which every
// save of its liquidations holds first; the annulment of the year then holds its liquidation
// too, as the liquidation's change and payments hold it, so that the two rows are always taken
// in one order and no two saves wait for each other crosswise; Validate
// its rules; BookTable its posting code; After what starts once it is saved. Delete holds the
// texts of the delete and its ownership or lock; its checks and rows are the flow's.
// DetailNotFound is raised by a detail that finds none.
template <class TDetail>
struct TFlow {
    std::string Tag;
    std::string Path;
    std::string Of;
    std::string SaveFailure;
    const TBalanceOwner* Owner = nullptr;
    std::function<void(TDetail&, TReturnError&, TDocumentFlow::TRun&)> Validate{};
    int BookTable = 0;
    std::function<void(TDetail&, TDocumentFlow::TRun&)> After{};
    TDocumentFlow::TDelete Delete{};
    std::string DetailNotFound;
};

// The save of flow F on the document frame. The annulment is filed under the request's entity
// and exercise; it is inserted while it has no number (0 or below), else changed; once its rules
// passed its automatic-annulment mark is cleared (those marks are the postings' own: a user's
// annulment has none, so that it always counts against the balance). It is held by its
// commitment (and, of the year, then by its liquidation), written with its children and posted
// for its rows in BookTable's queue by commitment, liquidation (and restos commitment's year) and
// number.
template <class D, class TDao, class TDetail>
TDocumentFlow::TSave<TDetail> SaveOf(const TFlow<TDetail>& F) {
    return {
        .Tag = F.Tag,
        .SaveFailure = F.SaveFailure,
        .File = TLiquidationFrame::FileUnderRequest<TDetail>,
        .Action =
            [](const TDetail& m) {
                return m.Flanu_codigo <= 0 ? TTipoAcaoGravar::tpPost : TTipoAcaoGravar::tpPut;
            },
        .Owner = F.Owner,
        .Key = [](const TDetail& m) -> std::vector<TFieldValue> {
            if constexpr (D::kRestos)
                return {m.Femp_n_empenho, m.Femp_ano, m.Fexe_ano, m.Fent_codigo};
            else
                return {m.Femp_n_empenho, m.Fexe_ano, m.Fent_codigo};
        },
        .Hold =
            [](const TDetail& m, TDocumentFlow::TRun& run) {
                if constexpr (!D::kRestos)
                    TBalanceLock::Hold(run.Connection, TBalanceOwners::Liquidation,
                                       {m.Femp_n_empenho, m.Fliq_numero, m.Fexe_ano,
                                        m.Fent_codigo});
            },
        .Validate = F.Validate,
        .Clean = [](TDetail& m) { m.Fanulacao_automatica.clear(); },
        .Write = Write<D, TDao, TDetail>,
        .BookTable = F.BookTable,
        .Book =
            [](const TDetail& m) {
                TBookDocument document{.Chaves = {{TBookColumn::EmpNEmpenho, m.Femp_n_empenho},
                                                  {TBookColumn::LiqNumero, m.Fliq_numero}}};
                if constexpr (D::kRestos)
                    document.Chaves.push_back({TBookColumn::EmpAno, m.Femp_ano});
                document.Chaves.push_back({TBookColumn::LanuCodigo, m.Flanu_codigo});
                return TDocumentFlow::TBook{.Data = m.Flanu_data,
                                            .Documento = std::move(document),
                                            .Valor = m.Flanu_valor,
                                            .Entidade = m.Fent_codigo,
                                            .Lancamento = m.Fnclvr_lcto};
            },
        .After = F.After,
    };
}

// The routes of flow F, under Path: the list (AList of TDao), the detail, the amount still open
// (answered as "saldoliquidadodisponivel", of the liquidation and commitment of the path and, by
// a restos annulment, the restos commitment's year), the save and the delete. The delete runs
// TDao's checks (VerificaExclusaoLiquidacaoAnul) first; then, in one transaction, the sources,
// the invoice annulments, the requisitions with their items and the record (TDao's
// DeleteRecordById).
template <class D, class TDetail, class TDao, class TList>
void Register(const TFlow<TDetail>& F, std::shared_ptr<TList> (TDao::*AList)(TRequestRef)) {
    const auto read = [AList](IConnection& c, THorseRequest& R) { return (TDao(c).*AList)(R); };
    TDocumentFlow::TDelete remove = F.Delete;
    remove.Check = [](THorseRequest& Req, IConnection& c, int id) {
        return TDao(c).VerificaExclusaoLiquidacaoAnul(Req, id);
    };
    remove.Rows = [](THorseRequest&, IConnection& c, int id) {
        TSourceDAO<D>(c).DeleteRecordById(id);
        if constexpr (TWithInvoices<TDetail>)
            TConNotaFiscalAnulDAO(c).DeleteRecordById(id);
        TRequisitionDAO<D>(c).DeleteRecordByIdMaster(id);
        return TDao(c).DeleteRecordById(id);
    };
    TDocumentFlow::TRoutes routes(TDocumentFlow::kPrefix, F.Tag);
    routes.Add(TRouteMethod::Get, F.Path + "/", "doList",
               "Falha ao requisitar a anulação da liquidação" + F.Of,
               [read](THorseRequest& Req, THorseResponse& Res) {
                   TDocumentFlow::AnswerList(Req, Res, read);
               });
    routes.Add(TRouteMethod::Get, F.Path + "/detalhe/", "doListDetalhe",
               "Falha ao requisitar a anulação liquidação" + F.Of + " detalhada",
               [read, F](THorseRequest& Req, THorseResponse& Res) {
                   TDocumentFlow::AnswerDetail<TDetail>(Req, Res, F.DetailNotFound, read,
                                                        ReadChildren<D, TDetail>);
               });
    routes.Add(TRouteMethod::Get,
               F.Path + "/saldoliquidadodisponivel/:liqNumero/:empNempenho" +
                   (D::kRestos ? "/:empAno" : ""),
               "doListSaldoDisponivel",
               "Falha ao requisitar o valor disponivel para anular a liquidação" + F.Of + " ",
               [](THorseRequest& Req, THorseResponse& Res) {
                   const int liquidacao =
                       TResourceHandler::IntParam(Req, "liqNumero", "liquidação");
                   const int empenho = TResourceHandler::IntParam(Req, "empNempenho", "empenho");
                   const int ano =
                       D::kRestos ? TResourceHandler::IntParam(Req, "empAno", "ano do empenho") : 0;
                   auto connection = TRegisterResource::RequestConnection(Req);
                   double saldo = 0;
                   if constexpr (D::kRestos)
                       saldo =
                           TDao(*connection).saldoDisponivelCancelar(Req, liquidacao, empenho, ano);
                   else
                       saldo = TDao(*connection).saldoDisponivelCancelar(Req, liquidacao, empenho);
                   Res.Status(200).Send(TReturnDefault::getReturn(
                       Req, true, TJson{{"saldoliquidadodisponivel", saldo}}, ""));
               });
    const auto save = [save = SaveOf<D, TDao>(F)](THorseRequest& Req, THorseResponse& Res) {
        TDocumentFlow::Save(save, Req, Res);
    };
    routes.Add(TRouteMethod::Post, F.Path, "doInsertUpdate", F.SaveFailure, save);
    routes.Add(TRouteMethod::Put, F.Path + "/", "doInsertUpdate", F.SaveFailure, save);
    routes.Add(TRouteMethod::Delete, F.Path + "/:id", "doDeleteRecord",
               "Falha ao excluir a Anulação de Liquidação.",
               [remove](THorseRequest& Req, THorseResponse& Res) {
                   TDocumentFlow::Delete(remove, Req, Res);
               });
}

}  // namespace TLiquidationAnnulmentRows
