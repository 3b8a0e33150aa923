/*
 * Reads and saves the fiscal years of CON_EXERCICIO. The three public readers all end in List,
 * which turns a filter into a bound condition, runs one page of the select and copies its rows
 * into models. A save converts the model to an ordered list of values, and the column text, the
 * markers and that list must agree position by position. Both kinds of save return the year
 * through RETURNING, so the caller's record ends up with the year the database stored. The class
 * keeps nothing between calls but the connection reference.
 */
#include "domain/budget/ConExercicioDAO.hpp"

#include <string>
#include <vector>

#include "domain/creditors/CreditorValues.hpp"
#include "framework/Filters.hpp"
#include "framework/ModelList.hpp"
#include "framework/Paginate.hpp"
#include "server/core/KvDadosCompetencia.hpp"
#include "server/core/RequestContent.hpp"
#include "server/http/HorseRequest.hpp"

namespace ConExercicioDAODetail {

// Any state other than 0, 1 or 2, null included, matches no WHEN, so its text comes back null.
// Without TRIM, 'Aberto' (6 characters) would arrive padded to the 9 of 'Encerrado'.
constexpr const char* kSelect =
    " SELECT EXE_ANO, EXE_ORC_USUARIO_ABRIU, EXE_ORC_DT_INICIO, EXE_ORC_DT_FIM, EXE_ORC_ATIVO,"
    " EXE_ORC_DTAPROV, EXE_ORC_DTENVIO, EXE_ORC_NPROJLEI, EXE_DT_INICIO, EXE_USUARIO_ABRIU,"
    " EXE_DT_FIM, EXE_FECHADO, EXE_USUARIO_FECHOU, EXE_USUARIO_ENCERROU,"
    " EXE_ORC_USUARIO_ENCERROU, CON_EXPORTADO, BALANCO, USUARIO, DATAMOD, EXE_HABILITADO,"
    " EXE_ABRIR_ANO, CONVERGENCIA_PCASP, EXE_BALANCO_NOTAS, PCASP_MOVEIS_TRN, PCASP_IMOVEIS_TRN,"
    " PCASP_ALMOXARIFADO_TRN, FONTE_RETENCAO, ANEXO16_SALDOINICIAL, PCASP_RET_ORCAM_TRN,"
    " IMPORTAR_SALDOINI, ANEXO14_B_CONTAB, DEM_MDE_FONTE_101, GRUPO_FONTE,"
    " COALESCE(IPC_11, 0) IPC_11, DESCONSIDERARCONTASIPC04,"
    // The texts of the states, trimmed: a CASE of literals is a CHAR of the longest one.
    " TRIM(CASE EXE_FECHADO WHEN 0 THEN 'Aberto' WHEN 1 THEN 'Fechado' WHEN 2 THEN 'Encerrado'"
    " END) STATUS,"
    " TRIM(CASE EXE_ORC_ATIVO WHEN 0 THEN 'Orçamento Aberto' WHEN 1 THEN 'Orçamento Fechado'"
    " WHEN 2 THEN 'Orçamento Encerrado' END) STATUS_ORCAMENTO"
    " FROM CON_EXERCICIO";

// The order here is a contract with Values and Marks: EXE_ANO comes first because both statements
// put its value ahead of the markers, and DATAMOD takes no bound value. A column added before
// DATAMOD also moves kDatamodAt; one added after it needs only its value at the same place in
// Values.
constexpr const char* kColumns =
    "EXE_ANO, EXE_ORC_USUARIO_ABRIU, EXE_ORC_DT_INICIO, EXE_ORC_DT_FIM, EXE_ORC_ATIVO,"
    " EXE_ORC_DTAPROV, EXE_ORC_DTENVIO, EXE_ORC_NPROJLEI, EXE_DT_INICIO, EXE_USUARIO_ABRIU,"
    " EXE_DT_FIM, EXE_FECHADO, EXE_USUARIO_FECHOU, EXE_USUARIO_ENCERROU,"
    " EXE_ORC_USUARIO_ENCERROU, CON_EXPORTADO, BALANCO, USUARIO, DATAMOD, EXE_HABILITADO,"
    " EXE_ABRIR_ANO, CONVERGENCIA_PCASP, EXE_BALANCO_NOTAS, PCASP_MOVEIS_TRN, PCASP_IMOVEIS_TRN,"
    " PCASP_ALMOXARIFADO_TRN, FONTE_RETENCAO, ANEXO16_SALDOINICIAL, PCASP_RET_ORCAM_TRN,"
    " IMPORTAR_SALDOINI, ANEXO14_B_CONTAB, DEM_MDE_FONTE_101, GRUPO_FONTE, ANO_INVESTIMENTO,"
    " DESCONSIDERARCONTASIPC04";

// The markers of the values of kColumns after EXE_ANO (":V1" ...), DATAMOD being today.
std::string Marks(size_t ACount) {
    // Counted from 0 with EXE_ANO left out: EXE_ORC_USUARIO_ABRIU is 0, USUARIO is 16 and DATAMOD
    // 17.
    constexpr size_t kDatamodAt = 17;  // DATAMOD's place among the columns after EXE_ANO
    std::string marks;
    // The loop runs once more than ACount because DATAMOD takes a place but no value. For the 33
    // values of Values it gives 34 entries: :V1 to :V17, CURRENT_DATE, then :V18 to :V33.
    for (size_t i = 0, n = 0; i <= ACount; ++i) {
        if (!marks.empty())
            marks += ", ";
        // The number advances only for a bound value, so the markers stay consecutive across the
        // CURRENT_DATE gap.
        marks += i == kDatamodAt ? std::string("CURRENT_DATE") : ":V" + std::to_string(++n);
    }
    return marks;
}

// The statement with its values bound, opened: the rows its RETURNING gives.
std::shared_ptr<IDataSet> Run(IConnection& AConnection, const std::string& ASql,
                              const std::vector<TFieldValue>& AValues) {
    // Parameters are bound by name, the value at index 0 as V1. This lets a caller append one more
    // value and use its marker anywhere in the text, even ahead of the others.
    auto dataSet = AConnection.GetDataSet(ASql, false);
    for (size_t i = 0; i < AValues.size(); ++i)
        dataSet->addParameter("V" + std::to_string(i + 1), AValues[i]);
    // Opening is what executes the INSERT or UPDATE, so a key violation surfaces here and reaches
    // the retry in AppendEditRecord.
    dataSet->open();
    return dataSet;
}

// A state or flag: -1 to -3 and no value are 0.
TFieldValue State(int AValue) {
    // Other numbers pass unchanged: 2 stays 2, -2 becomes 0 and -4 stays -4 unless it is kNullInt.
    if (AValue == kNullInt || (AValue >= -3 && AValue <= -1))
        return 0;
    return AValue;
}

// The account as given, trimmed, or the year's default transfer account when there is none.
TFieldValue Account(const std::string& AValue, const char* ADefault) {
    return TCreditorValues::TextOr(AValue, ADefault);
}

// The values of kColumns after EXE_ANO (DATAMOD is CURRENT_DATE in the text).
std::vector<TFieldValue> Values(const TConExercicio& E, int AUser) {
    using namespace TCreditorValues;
    // Positions must follow kColumns: the first 17 values, up to AUser for USUARIO, stand before
    // DATAMOD and the other 16 after it. A value out of place would go silently into a
    // neighbouring column wherever the types allow it.
    return {Text(E.Fexe_orc_usuario_abriu),
            Date(E.Fexe_orc_dt_inicio),
            Date(E.Fexe_orc_dt_fim),
            State(E.Fexe_orc_ativo),
            Date(E.Fexe_orc_dtaprov),
            Date(E.Fexe_orc_dtenvio),
            Text(E.Fexe_orc_nprojlei),
            Date(E.Fexe_dt_inicio),
            Text(E.Fexe_usuario_abriu),
            Date(E.Fexe_dt_fim),
            State(E.Fexe_fechado),
            Text(E.Fexe_usuario_fechou),
            Text(E.Fexe_usuario_encerrou),
            Text(E.Fexe_orc_usuario_encerrou),
            State(E.Fcon_exportado),
            State(E.Fbalanco),
            Integer(AUser),
            Text(E.Fexe_habilitado),
            Text(E.Fexe_abrir_ano),
            State(E.Fconvergencia_pcasp),
            State(E.Fexe_balanco_notas),
            Account(E.Fpcasp_moveis_trn, "12311990800"),
            Account(E.Fpcasp_imoveis_trn, "12321990500"),
            Account(E.Fpcasp_almoxarifado_trn, "11561080000"),
            State(E.Ffonte_retencao),
            State(E.Fanexo16_saldoinicial),
            Account(E.Fpcasp_ret_orcam_trn, "21881019900"),
            Integer(E.Fimportar_saldoini),
            Integer(E.Fanexo14_b_contab),
            TextOr(E.Fdem_mde_fonte_101, "0"),
            NoneAtZero(E.Fgrupo_fonte),
            Integer(E.Fano_investimento),
            Integer(E.Fdesconsiderarcontasipc04)};
}

// Total tries for a new year, the first one included.
constexpr int kNewYearAttempts = 10;

}  // namespace ConExercicioDAODetail

std::shared_ptr<TConExerciciosList> TConExercicioDAO::List(TRequestRef Req,
                                                           const TQueryDict& AFilter) {
    using namespace TLibFunctionsDatabase;
    const TModelTable& table = TConExercicio::ModelTable();
    const TQueryDict* query = &AFilter;
    TBoundValues values;
    TLibFunctionsDatabase::RequireNumberValues(table, query);
    // The condition and the values it refers to are built together and must travel together to the
    // paged read.
    const std::string condition = getFilter(table, query, false, values);
    std::string order;
    // Both spellings of the key are accepted, "orderBy" winning when the two are present. An order
    // text that comes out empty falls through to the default below.
    if (query != nullptr) {
        auto it = query->find("orderBy");
        if (it == query->end())
            it = query->find("orderby");
        if (it != query->end())
            order = MakeOrder(table, it->second);
    }
    // The newest year first: outside the derived table, so the page and the filter keep it.
    if (order.empty())
        order = " ORDER BY EXE_ANO DESC";
    auto dataSet =
        getpaginateList(Req, FConnection, ConExercicioDAODetail::kSelect, condition, order, values);
    TClientDataSet& rows = dataSet->DataSet();
    // An empty result leaves before a list exists, so callers must test for nullptr rather than
    // for a list without items.
    if (rows.IsEmpty())
        return nullptr;
    auto list = std::make_shared<TConExerciciosList>(kConExerciciosMember);
    FillRecordArray(rows, list->Items);
    // The total and page number come from the request's paging data, not from the number of rows
    // copied, which is just this page.
    const TKvpaginate paginate = GetPaginate(Req);
    list->Paginacao.Ftotal = paginate.Ftotal;
    list->Paginacao.Fpage = paginate.Fpage;
    return list;
}

std::shared_ptr<TConExerciciosList> TConExercicioDAO::getConExercicio(THorseRequest& Req) {
    return List(Req, RequestQuery(Req));
}

std::shared_ptr<TConExerciciosList> TConExercicioDAO::getConExercicio(TRequestRef Req,
                                                                      const TQueryDict& AFilter) {
    return List(Req, AFilter);
}

std::shared_ptr<TConExerciciosList> TConExercicioDAO::getConExercicioRequest(TRequestContent& Req) {
    return List(Req, RequestQuery(Req));
}

TConExercicio& TConExercicioDAO::AppendEditRecord(TConExercicio& AConExercicio,
                                                  TTipoAcaoGravar ATipoAcaoGravar,
                                                  TRequestRef Req) {
    using namespace ConExercicioDAODetail;
    // The context supplies the user written to USUARIO and, for a new year, the exercise used when
    // the table is empty.
    TKvDadosCompetencia dados = ContextOf(Req);
    // All conversions happen before a statement is sent, so a date that cannot be read stops the
    // save with nothing written.
    const std::vector<TFieldValue> values = Values(AConExercicio, dados.idusuario);
    const std::string marks = Marks(values.size());
    std::shared_ptr<IDataSet> stored;
    // The year held by the model plays no part in this branch; it is replaced by the generated one
    // at the end.
    if (ATipoAcaoGravar == TTipoAcaoGravar::tpPost) {
        // A plain INSERT of the next year: the key refuses a year a concurrent save took
        // meanwhile, and the following one is tried, so a new year never overwrites another.
        // The request's exercise is bound beside the values, so the statement stays one text.
        std::vector<TFieldValue> withExercise = values;
        // Appended last, so the markers of the other values keep their numbers: with 33 values the
        // exercise is :V34.
        withExercise.push_back(dados.exercicio);
        // MAX over an empty table is null, and null plus one is null, so COALESCE falls to the
        // exercise. With 2024 as the highest year the result is 2025. The CAST gives the bare
        // parameter a type inside COALESCE.
        const std::string sql = std::string("INSERT INTO CON_EXERCICIO (") + kColumns +
                                ") VALUES ((SELECT COALESCE(MAX(EXE_ANO) + 1, CAST(:V" +
                                std::to_string(withExercise.size()) +
                                " AS INTEGER)) FROM CON_EXERCICIO), " + marks +
                                ") RETURNING EXE_ANO";
        // Each try runs the MAX subquery again, which is how it can move on: if 2025 was taken
        // meanwhile, the next try can compute 2026. The loop ends only by a successful insert or
        // by an exception.
        for (int attempt = 1;; ++attempt) {
            try {
                stored = Run(FConnection, sql, withExercise);
                break;
            } catch (const TDatabaseError& e) {
                // Only a duplicate key is worth another try; other database errors leave at once,
                // and so does the duplicate of the tenth try.
                if (!e.IsUniqueViolation() || attempt >= kNewYearAttempts)
                    throw;
            }
        }
    } else {
        // Every action other than tpPost comes here. MATCHING looks the row up by year, and a
        // match has all the listed columns rewritten, so members the caller left unset replace
        // what was stored.
        std::vector<TFieldValue> withYear = values;
        withYear.push_back(TCreditorValues::Integer(AConExercicio.Fexe_ano));
        stored = Run(FConnection,
                     std::string("UPDATE OR INSERT INTO CON_EXERCICIO (") + kColumns +
                         ") VALUES (:V" + std::to_string(withYear.size()) + ", " + marks +
                         ") MATCHING (EXE_ANO) RETURNING EXE_ANO",
                     withYear);
    }
    TClientDataSet& rows = stored->DataSet();
    // The model is updated in place and returned by reference, so the caller's own object carries
    // the generated year.
    if (!rows.IsEmpty())
        AConExercicio.Fexe_ano = static_cast<int>(rows.ValueByName("EXE_ANO").AsInteger());
    return AConExercicio;
}
