/*
 * Checks lot bodies before an import or a reversal and collects what is wrong in the caller's
 * TReturnError. The three entry points at the end share one pattern: they start from a fresh error
 * object, read exercise, entity and month from the request, run the helpers that fit the lot's
 * system and let Finish derive the status from the number of errors. An exception on the way
 * becomes one more error through Fail. Most checks only read; the balance check also replaces the
 * stored shortfall rows of the request's entity, exercise and month.
 */
#include "domain/lots/IpcLoteChecks.hpp"

#include <exception>
#include <optional>
#include <stdexcept>
#include <string>

#include "domain/accounting/LibValida.hpp"
#include "domain/budget/IntegrationCalls.hpp"
#include "domain/entities/ConConfiguracoesDAO.hpp"
#include "domain/lots/IpcLoteController.hpp"
#include "domain/lots/IpcLoteDAO.hpp"
#include "domain/lots/IpcLoteValidaDAO.hpp"
#include "framework/Ascii.hpp"
#include "framework/DataSet.hpp"
#include "framework/DateTime.hpp"
#include "framework/FirebirdLiterals.hpp"
#include "framework/HttpClient.hpp"
#include "framework/PostingMonths.hpp"
#include "server/core/KvDadosCompetencia.hpp"
#include "server/core/RequestContent.hpp"
#include "server/http/HorseRequest.hpp"

namespace IpcLoteChecksDetail {

// The payroll system's answer: what its lots need of each appropriation.
const std::string kLoteValorRoute = "/api/v1/torvane/tyn/ipc/lote/valor";
// Goes to MakeParams as the system to call; it has the same number as kIpcSistemaFolha, which is
// what a lot's idsistema is compared with.
constexpr int kSistemaTyn = 3;
// The motive of a reversal that an audit-court decision ordered: it needs the protocol.
constexpr int kMotivoRessarcimentoTce = 1;

// Text made only of white space counts as not filled in, so the required-field tests treat it like
// an empty string.
bool Blank(const std::string& AText) {
    return TAscii::Trim(AText).empty();
}

std::string N(int AValue) {
    return std::to_string(AValue);
}

// Digits after the second decimal are dropped, not rounded: 10.019 becomes 10.01. The comparisons
// of totals and balances pass both sides through here, so a difference below one cent's place does
// not decide them.
double Cut(double AValue) {
    return TLibFunctions::TotalSemArredondar(AValue, 2);
}

// A date of a body: "dd/mm/yyyy", or ISO-8601 as the binder writes dates; raises
// "Data inválida '<text>'" for anything else.
TDateTime DateOf(const std::string& AText) {
    const std::string text = TAscii::Trim(AText);
    if (auto date = TryStrToDate(text))
        return date->DateOnly();
    if (auto date = TryISO8601ToDate(text))
        return date->DateOnly();
    // The two attempts above return nothing on a mismatch, while this one throws. The entry points
    // catch that exception, so one unreadable date ends the run with an "undefined" error and the
    // checks after it are not made.
    return StrToDateOnly(text);
}

// Adds to the errors already collected instead of replacing them, so the findings made before the
// exception still reach the user.
void Fail(TReturnError& AErrors, const std::exception& AFailure) {
    AErrors.status = false;
    AErrors.add(nullptr, "undefined", AFailure.what());
}

// Every path that ends without an exception has to come through here, because the helpers only add
// entries and leave the status alone.
void Finish(TReturnError& AErrors) {
    AErrors.status = AErrors.errorCount() == 0;
}

// Copies the entries only; the other object's status is not looked at. The result counts once
// Finish has run on AErrors.
void Append(TReturnError& AErrors, const TReturnError& AOther) {
    for (const auto& entry : AOther.Ferror)
        AErrors.Ferror.push_back(entry);
}

// Whether the entity's settings switch off the chronology test of commitment dates: only a
// first settings row whose ncontdataempenho is "S" does.
bool ChronologyOff(IConnection& AConnection, THorseRequest& Req, int AEntidade) {
    // Missing settings, an empty list or a null first row leave the chronology test on, so an
    // entity has to opt out explicitly. Case and surrounding blanks of the flag do not matter.
    const auto settings = TConConfiguracoesDAO(AConnection).getConConfiguracoes(Req, AEntidade);
    return settings && !settings->Items.empty() && settings->Items.front() &&
           TAscii::Upper(TAscii::Trim(settings->Items.front()->Fncontdataempenho)) == "S";
}

// The latest commitment date of the exercise and entity; none when there is no commitment.
std::optional<TDateTime> LatestCommitment(IConnection& AConnection, int AExercicio,
                                          int AEntidade) {
    // An aggregate without GROUP BY returns one row even when nothing matches, with a null
    // maximum. The null test further down is therefore what recognises an exercise without
    // commitments.
    auto rows = AConnection.GetDataSet(
        " Select max(emp_data) as emp_data from CON_EMPENHO "
        " where exe_ano = :EXE  and ENT_CODIGO = :ENT",
        false);
    rows->addParameter("EXE", AExercicio).addParameter("ENT", AEntidade).open();
    TClientDataSet& row = rows->DataSet();
    if (row.IsEmpty())
        return std::nullopt;
    row.First();
    const TFieldValue value = row.ValueByName("EMP_DATA");
    if (value.IsNull())
        return std::nullopt;
    return value.AsDateTime().DateOnly();
}

// Whether the bank account is the entity's and still open on ADate.
bool OpenAccount(IConnection& AConnection, int ACocCodigo, int AEntidade, TDateTime ADate) {
    // The closing day itself is still open: an account closed on 10/05 accepts a posting dated
    // 10/05 and refuses one dated 11/05. An account of another entity gives no row and so counts
    // as not valid.
    auto rows = AConnection.GetDataSet(
        "SELECT COC_CODIGO FROM CON_CONTA_CORRENTE WHERE COC_CODIGO = :COC"
        " AND ENT_CODIGO = :ENT AND (COC_DTENCERRAMENTO IS NULL OR COC_DTENCERRAMENTO >= :DATA)",
        false);
    rows->addParameter("COC", ACocCodigo)
        .addParameter("ENT", AEntidade)
        .addParameter("DATA", ADate)
        .open();
    return !rows->DataSet().IsEmpty();
}

// The posting defaults of a payroll import: account and date.
void CheckPayrollDefaults(TIpcLoteDetalheClass& AModel, IConnection& AConnection,
                          TReturnError& AErrors, THorseRequest& Req,
                          const TKvDadosCompetencia& ADados) {
    if (AModel.FcocCodigoPadrao < 1)
        AErrors.add(&AModel, "cocCodigoPadrao", "O campo Conta Corrente é obrigatório.");
    if (Blank(AModel.FempDataPadrao)) {
        AErrors.add(&AModel, "empDataPadrao", "O campo Data é obrigatório.");
        // The remaining tests all need a date, including the one on the account, which must be
        // open on that day. Without a date the user sees only the missing fields.
        return;
    }
    const TDateTime date = DateOf(AModel.FempDataPadrao);
    const TDateTime::TParts parts = date.Decode();
    // Month and year are tested separately, so a date that is wrong in both gives two errors.
    if (parts.Month != ADados.competencia)
        AErrors.add(&AModel, "empDataPadrao",
                    std::string("Você está tentando lançar um Empenho com a data no mês de ") +
                        MonthName(parts.Month) +
                        ". Não é permitido o lançamento de um Empenho fora do mês selecionado no "
                        "momento");
    if (parts.Year != ADados.exercicio)
        AErrors.add(&AModel, "empDataPadrao",
                    "Você está tentando lançar um Empenho com a data no ano de " + N(parts.Year) +
                        ". Não é permitido o lançamento de um Empenho fora do ano selecionado no "
                        "momento");
    // The settings are read first, and the latest commitment is looked up only when the chronology
    // test applies.
    if (!ChronologyOff(AConnection, Req, ADados.entidade)) {
        const auto latest = LatestCommitment(AConnection, ADados.exercicio, ADados.entidade);
        // Only a later commitment blocks the date. With the latest one on 15/03, a posting on
        // 15/03 passes and one on 14/03 is refused; with no commitment yet, any date passes this
        // test.
        if (latest && *latest > date)
            AErrors.add(&AModel, "empDataPadrao",
                        "Você está tentando lançar um Empenho com a data inferior a outro empenho "
                        "já cadastrado.");
    }
    // A missing account was already reported at the top, so this avoids a second error for the
    // same field.
    if (AModel.FcocCodigoPadrao > 0 &&
        !OpenAccount(AConnection, AModel.FcocCodigoPadrao, ADados.entidade, date))
        AErrors.add(&AModel, "cocCodigoPadrao",
                    "A Conta Corrente informada não é válida para a entidade.");
}

// A payroll lot's total and count against its appropriation rows. Rows of provisions 9001,
// 9002 and 9003 count with the lot's whole total.
void CheckPayrollLot(TIpcLoteDetalhe& ALot, TReturnError& AErrors) {
    // With no rows there is nothing to add up, so the total and count errors are not piled on top
    // of this one.
    if (ALot.FipcItemDotacaoArray.empty()) {
        AErrors.add(nullptr, "", "Selecione os itens/dotações do empenho.");
        return;
    }
    int count = 0;
    double sum = 0;
    for (const auto& item : ALot.FipcItemDotacaoArray) {
        if (!item)
            continue;
        // The count is taken before the lot code is compared. A row that carries another lot's
        // code therefore counts towards qtdtotal but adds nothing to the sum.
        ++count;
        if (item->Fcdlote != ALot.Fcdlote)
            continue;
        // The provision code is searched as text, so it matches when the digits appear anywhere in
        // it, as in 90010.
        const std::string provision = N(item->Fprov_codigo);
        const bool wholeLot = provision.find("9001") != std::string::npos ||
                              provision.find("9002") != std::string::npos ||
                              provision.find("9003") != std::string::npos;
        // A special provision stands for the lot's whole total whatever its own value is. A lot of
        // 1500.00 with a single row of provision 9001 worth 200.00 gives a sum of 1500.00 and
        // passes.
        sum += wholeLot ? ALot.Fvltotal : item->Fvalor;
    }
    if (Cut(sum) != Cut(ALot.Fvltotal))
        AErrors.add(&ALot, "vltotal",
                    "A soma do Lote " + N(ALot.Fcdlote) +
                        " está inconsistente com a soma dos itens. Por favor verifique.");
    // The total and the count are checked independently, so one lot can give both errors. Null
    // entries in the array are in neither figure.
    if (ALot.Fqtdtotal != count)
        AErrors.add(&ALot, "qtdtotal",
                    "A quantidade total de itens informada no Lote " + N(ALot.Fcdlote) +
                        " está inconsistente com a quantidade dos itens. Por favor verifique.");
}

// A tax receipt lot still to be posted: its items, all credited in the request's month.
void CheckTaxLot(TIpcLoteDetalhe& ALot, TReturnError& AErrors, int ACompetencia) {
    // A receipt lot without items has nothing to post, so this is an error and not a lot that
    // passes for lack of work.
    if (ALot.FipcItemDetalheClassArray.empty()) {
        AErrors.add(nullptr, "", "Selecione os itens/rubricas da receita.");
        return;
    }
    for (const auto& item : ALot.FipcItemDetalheClassArray) {
        // An item without a credit date is passed over here; this check only judges the dates that
        // are present.
        if (!item || Blank(item->Fdtcredito))
            continue;
        // Adds one error for each item outside the month, so the same message can appear several
        // times for one lot. With competence 5, an item credited on 31/05 passes and one credited
        // on 01/06 does not.
        if (DateOf(item->Fdtcredito).Decode().Month != ACompetencia)
            AErrors.add(nullptr, "",
                        "O Lote " + N(ALot.Fcdlote) +
                            " possui lançamentos com data de crédito em mais de uma competência "
                            "gerada no sistema do Tributos. Por favor verifique.");
    }
}

// What the payroll system's lots ALotes ("?cdLote=0;12;13", or empty) need of each
// appropriation, one row per appropriation ("codReduzido", "valorTyn", "LOTES").
void AskPayrollValues(const std::string& ALotes, IConnection& AConnection, THorseRequest& Req,
                      const TKvDadosCompetencia& ADados, TClientDataSet& ARows) {
    // The lot codes travel in the route's query string, while exercise, entity and month go as
    // header lines. The answer is loaded straight into ARows, whose emptiness the caller has to
    // test.
    TRecSendRequest request =
        TIntegrationCalls::MakeParams(TTipoRequisicao::trGet, kLoteValorRoute + ALotes, "",
                                      AConnection, ADados.entidade, kSistemaTyn, Req);
    request.TerminarComBarra = false;
    request.TimeOut = 60000;
    // The header list is optional. It is created only when absent, so that lines MakeParams may
    // already have set are kept.
    if (!request.FHeader)
        request.FHeader = TNameValueLines{};
    request.FHeader->push_back("exercicio=" + N(ADados.exercicio));
    request.FHeader->push_back("entidade=" + N(ADados.entidade));
    request.FHeader->push_back("competencia=" + N(ADados.competencia));
    TLibFunctions::get(request, ARows);
}

// What an appropriation of the exercise and entity has free to commit (TORVANE_DOTACAO_LIVRE's A_EMP,
// computed from its documents), with its code, source and source breakdown.
struct TAppropriation {
    // Tells an unknown appropriation from one that exists with nothing free; both have a Valor of
    // 0, but only the second is a shortfall.
    bool Found = false;
    std::string Codigo;
    std::string Fonte;
    std::string Desdobramento;
    double Valor = 0;
};

// The LEFT JOIN on a condition that is true for each row keeps the appropriation when the
// procedure returns nothing, and COALESCE turns its sum into 0. Without them, an appropriation
// with no movement would look as if it did not exist.
TAppropriation AppropriationOf(IConnection& AConnection, int AExercicio, int AEntidade,
                               int ACodReduzido) {
    auto rows = AConnection.GetDataSet(
        " SELECT D.DES_DOTACAO AS CODIGO,"
        " FONTE_IDUSO||FONTE_RECURSOS FONTE, COALESCE(DESDOBRAMENTO_FONTE,0) DESDOBRAMENTO_FONTE,"
        " COALESCE(SUM(M.A_EMP),0) AS VALOR_CTB FROM TBO_DESPESA D"
        " LEFT JOIN TORVANE_DOTACAO_LIVRE(D.EXE_ANO, D.ENT_CODIGO, D.DES_CODREDUZIDO,"
        " NULL) M ON (1 = 1)"
        " WHERE D.EXE_ANO = :EXE AND D.ENT_CODIGO = :ENT AND D.DES_CODREDUZIDO = :COD"
        " GROUP BY 1,2,3",
        false);
    rows->addParameter("EXE", AExercicio)
        .addParameter("ENT", AEntidade)
        .addParameter("COD", ACodReduzido)
        .open();
    TClientDataSet& row = rows->DataSet();
    TAppropriation found;
    if (row.IsEmpty())
        return found;
    row.First();
    const auto text = [&](const char* AName) {
        // Null columns become empty text. That includes FONTE, since joining two columns with ||
        // gives null as soon as one of them is null.
        const TFieldValue value = row.ValueByName(AName);
        return value.IsNull() ? std::string() : TAscii::Trim(value.AsString());
    };
    found.Found = true;
    found.Codigo = text("CODIGO");
    found.Fonte = text("FONTE");
    found.Desdobramento = text("DESDOBRAMENTO_FONTE");
    found.Valor = row.ValueByName("VALOR_CTB").AsFloat();
    return found;
}

// The value of a member of the payroll system's answer row; null when it lacks the member.
TFieldValue AnswerValue(const TClientDataSet& ARows, const char* AName) {
    // Looks the member up by name first, so an answer that lacks it gives a null value instead of
    // a failed lookup. The value is that of the row ARows stands on, so the caller has to position
    // it.
    const int index = ARows.FieldIndex(AName);
    return index < 0 ? TFieldValue() : ARows.Value(index);
}

// The reversal data of a payroll reversal. The date (required, in the request's month and
// exercise) is checked in both modes, since deleting needs its month too; reason, motive and
// audit-court protocol only when the reversal annuls.
void CheckReversalData(TIpcLoteDetalheClass& AModel, TReturnError& AErrors,
                       const TKvDadosCompetencia& ADados, bool AAnnuls) {
    if (AAnnuls && Blank(AModel.FanuHistorico))
        AErrors.add(&AModel, "anuHistorico", "O campo motivo da anulação é obrigatório.");
    const bool hasDate = !Blank(AModel.FdataAnulacao);
    if (!hasDate)
        AErrors.add(&AModel, "dataAnulacao", "O campo Data é obrigatório.");
    if (AAnnuls) {
        if (AModel.FidMotivo < 1)
            AErrors.add(&AModel, "idMotivo", "O campo Motivo é obrigatório.");
        // The shared start of both protocol messages; the carriage return at its end separates the
        // condition from the sentence added after it.
        const std::string motive =
            "Quando o Motivo for \"1 - Ressarcimento de recursos aos cofres públicos "
            "(determinação do TCE-MT)\"\r";
        // Motive 1 needs the protocol's number and its year. They are tested one by one, so a body
        // with neither gets two errors; with another motive both may stay empty.
        if (AModel.FidMotivo == kMotivoRessarcimentoTce && AModel.FprotocoloTCE < 1)
            AErrors.add(&AModel, "protocoloTCE",
                        motive + "O Número do Protocolo deve ser informado.");
        if (AModel.FidMotivo == kMotivoRessarcimentoTce && AModel.FanoTCE < 1)
            AErrors.add(&AModel, "protocoloTCE", motive + "O Ano do Protocolo deve ser informado.");
    }
    // The missing date was reported above. Leaving only now lets the reason, motive and protocol
    // errors be reported in the same run, and keeps DateOf from throwing on empty text.
    if (!hasDate)
        return;
    const TDateTime::TParts parts = DateOf(AModel.FdataAnulacao).Decode();
    if (parts.Month != ADados.competencia)
        AErrors.add(&AModel, "dataAnulacao",
                    std::string("Você está tentando lançar uma anulação com a data no mês de ") +
                        MonthName(parts.Month) +
                        ". Não é permitido o lançamento de uma anulação fora do mês selecionado "
                        "no momento");
    if (parts.Year != ADados.exercicio)
        AErrors.add(&AModel, "dataAnulacao",
                    "Você está tentando lançar uma Anulação com a data fora do exercício "
                    "selecionado. Não é permitido o lançamento de uma Anulação fora do exercício "
                    "selecionado no momento");
}

// The date of commitment ANumero of the entity and year; none when there is no such commitment.
std::optional<TDateTime> CommitmentDate(IConnection& AConnection, int ANumero, int AEntidade,
                                        int AAno) {
    // A commitment number is looked up together with its entity and year. A row whose date is null
    // is treated like a missing commitment.
    auto rows = AConnection.GetDataSet(
        "SELECT EMP_DATA FROM CON_EMPENHO WHERE EMP_N_EMPENHO = :EMP AND ENT_CODIGO = :ENT"
        " AND EXE_ANO = :ANO",
        false);
    rows->addParameter("EMP", ANumero).addParameter("ENT", AEntidade).addParameter("ANO", AAno);
    rows->open();
    TClientDataSet& row = rows->DataSet();
    if (row.IsEmpty())
        return std::nullopt;
    row.First();
    const TFieldValue value = row.ValueByName("EMP_DATA");
    if (value.IsNull())
        return std::nullopt;
    return value.AsDateTime().DateOnly();
}

// The first open consignment of the commitment: an extra-budget receipt of its payment order
// whose link to an extra-budget payment still holds a value. Empty when none.
struct TConsignment {
    bool Found = false;
    std::string Conta;
    std::string Pagamento;
};

TConsignment OpenConsignment(IConnection& AConnection, int ANumero, int AEntidade, int AAno) {
    // Starts from the commitment's payment orders, goes to their extra-budget receipts and on to
    // the links with payments. HAVING keeps a group only while something remains: 100.00 linked
    // with 40.00 annulled leaves 60.00 and is found, while 100.00 annulled leaves nothing. The
    // ORDER BY makes the reported consignment the same on each run.
    auto rows = AConnection.GetDataSet(
        "SELECT V.MOV_NLANC_EXT, R.PNL_CODIGO"
        " FROM CON_LANC_MOV_EXTRA_RECEITA R"
        " JOIN CON_LANC_MOV_EXTRA_VINC V ON V.MOV_NLANC_REC = R.MOV_NLANC"
        " AND V.ENT_CODIGO_REC = R.ENT_CODIGO AND V.EXE_ANO_REC = R.EXE_ANO"
        " WHERE R.ENT_CODIGO = :ENT AND R.EXE_ANO = :ANO AND R.OP_NUMERO IN"
        " (SELECT OP.OP_NUMERO FROM CON_OP OP WHERE OP.PAG_NUMERO = -1"
        " AND OP.EMP_N_NUMERO = :EMP AND OP.LIQ_NUMERO = 1 AND OP.OP_TIPO = 0"
        " AND OP.ENT_CODIGO = :ENT AND OP.EXE_ANO = :ANO)"
        " GROUP BY V.MOV_NLANC_EXT, R.PNL_CODIGO"
        " HAVING SUM(COALESCE(V.MOV_VALOR, 0)) - SUM(COALESCE(V.MOV_VALOR_ANULADO, 0)) > 0"
        " ORDER BY V.MOV_NLANC_EXT, R.PNL_CODIGO",
        false);
    rows->addParameter("ENT", AEntidade).addParameter("ANO", AAno).addParameter("EMP", ANumero);
    rows->open();
    TClientDataSet& row = rows->DataSet();
    TConsignment found;
    if (row.IsEmpty())
        return found;
    row.First();
    found.Found = true;
    found.Conta = row.ValueByName("PNL_CODIGO").AsString();
    found.Pagamento = row.ValueByName("MOV_NLANC_EXT").AsString();
    return found;
}

// What keeps a payroll lot from being reversed.
void CheckPayrollReversal(TIpcLoteDetalheClass& AModel, TIpcLoteDetalhe& ALot,
                          IConnection& AConnection, TReturnError& AErrors, THorseRequest& Req,
                          const std::string& ATipo, bool AAnnuls) {
    // Required in both modes, because both the deletion tests and the annulment tests look the
    // commitment up by this number.
    if (ALot.Fcod_lancamento < 1)
        AErrors.add(&ALot, "cod_lancamento", "O campo Empenho está em branco. Favor preenchê-lo.");
    if (!AAnnuls) {
        // Deleting removes the commitment itself, so the lot must pass the DAO's exclusion test,
        // and the commitment must not have been carried into later years.
        Append(AErrors, TIpcLoteDAO(AConnection).VerificaExclusao(ALot.Fid, ATipo));
        if (TLibValida::VerificaTemEmpenhoTransportadoRestos(ALot.Fcod_lancamento, ALot.Fano,
                                                             AConnection, Req))
            AErrors.add(nullptr, "undefined",
                        "Este empenho já foi Transportado. Empenho n.º " + N(ALot.Fcod_lancamento) +
                            "/" + N(ALot.Fano) +
                            "Não é possível efetuar a Exlusão do registro, devido que ele já foi "
                            "importado para anos posteriores, para efetuar a  tarefa, exclua o "
                            "resto transportado, realize a operação e transporte o resto "
                            "novamente.");
        // The tests below compare with the annulment date and look for open consignments; they
        // apply only when the reversal annuls.
        return;
    }
    // The missing number is already reported, and the queries below would have no commitment to
    // look for.
    if (ALot.Fcod_lancamento < 1)
        return;
    const auto date =
        CommitmentDate(AConnection, ALot.Fcod_lancamento, ALot.Fent_codigo, ALot.Fano);
    // An annulment on the commitment's own day is accepted. A blank reversal date is skipped
    // because CheckReversalData has reported it, and a commitment that is not found gives no error
    // here.
    if (date && !Blank(AModel.FdataAnulacao) && *date > DateOf(AModel.FdataAnulacao))
        AErrors.add(&AModel, "dataAnulacao",
                    "A data informada não pode ser menor que a data do empenho.");
    const TConsignment consignment =
        OpenConsignment(AConnection, ALot.Fcod_lancamento, ALot.Fent_codigo, ALot.Fano);
    if (consignment.Found)
        AErrors.add(nullptr, "",
                    "A consignação extra orçamentária da conta nº " + consignment.Conta +
                        " do empenho " + N(ALot.Fcod_lancamento) +
                        " está vinculada ao pagamento extra orçamentário nº " +
                        consignment.Pagamento + ".");
}

}  // namespace IpcLoteChecksDetail

namespace TIpcLoteChecks {

// Checks an import in two passes: first the posting defaults and each lot's own figures, then the
// months in which the lots would post. Errors from both are returned together, so the user can
// correct the body in one go.
void validaLoteEmpenho(TIpcLoteDetalheClass& AModel, IConnection& AConnection,
                       TReturnError& AErrors, THorseRequest& Req) {
    using namespace IpcLoteChecksDetail;
    AErrors = TReturnError::New();
    try {
        TKvDadosCompetencia dados = ContextOf(Req);
        // A body without lots passes: Finish finds no errors and sets a positive status. The
        // return also protects the call to front() below.
        if (AModel.FipcLoteDetalheArray.empty())
            return Finish(AErrors);
        // The first lot decides which family of body-level checks runs, while the loops still test
        // each lot's own system. In a body that starts with a tax lot, the payroll defaults are
        // therefore not checked.
        const int firstSystem = AModel.FipcLoteDetalheArray.front()->Fidsistema;
        if (firstSystem == kIpcSistemaFolha)
            CheckPayrollDefaults(AModel, AConnection, AErrors, Req, dados);
        for (const auto& lot : AModel.FipcLoteDetalheArray) {
            if (lot->Fent_codigo < 1)
                AErrors.add(lot.get(), "ent_codigo",
                            "O campo Entidade está em branco. Favor preenchê-lo.");
            if (lot->Fidsistema < 1)
                AErrors.add(lot.get(), "idsistema",
                            "O campo idsistema está em branco. Favor preenchê-lo.");
            if (lot->Fidsistema == kIpcSistemaFolha)
                CheckPayrollLot(*lot, AErrors);
        }
        // The lot posts in the month of its date (payroll) or of its items' credits (tax).
        TPostingMonths months(AConnection);
        // Payroll lots all post on the one default date, so the request's entity and that date are
        // enough. Tax lots post per item and are registered further down with the lot's own
        // entity.
        if (firstSystem == kIpcSistemaFolha)
            months.Posted(dados.entidade, AModel.FempDataPadrao);
        if (firstSystem == kIpcSistemaTributos)
            for (const auto& lot : AModel.FipcLoteDetalheArray)
                if (lot->Fidsistema == kIpcSistemaTributos && lot->Ftplote == 3 &&
                    lot->Fcontabilizado == "N") {
                    // Only write-off lots marked "N" still have revenue entries to make, so other
                    // tax lots need neither items nor an open month here. The items are checked
                    // before their credit dates are registered as posting months.
                    CheckTaxLot(*lot, AErrors, dados.competencia);
                    for (const auto& item : lot->FipcItemDetalheClassArray)
                        if (item)
                            months.Posted(lot->Fent_codigo, item->Fdtcredito);
                }
        // Reported once, after all dates are registered, under the field that the user would have
        // to change: the default date for payroll, the credit date for tax.
        months.AddTo(AErrors, firstSystem == kIpcSistemaFolha ? "empDataPadrao" : "dtcredito");
        Finish(AErrors);
    } catch (const std::exception& e) {
        Fail(AErrors, e);
    }
}

// Compares what the payroll system asks of each appropriation with what is free to commit, and
// stores the shortfalls as rows besides reporting them. Bodies whose first lot is not a payroll
// lot pass without any call.
void validaSaldoDotacaoLote(TIpcLoteDetalheClass& AModel, IConnection& AConnection,
                            TReturnError& AErrors, THorseRequest& Req) {
    using namespace IpcLoteChecksDetail;
    AErrors = TReturnError::New();
    try {
        TKvDadosCompetencia dados = ContextOf(Req);
        if (AModel.FipcLoteDetalheArray.empty() ||
            AModel.FipcLoteDetalheArray.front()->Fidsistema != kIpcSistemaFolha)
            return Finish(AErrors);
        // Each code is added with a leading semicolon, and the 0 put in front completes the list:
        // lots 12 and 13 give ";12;13" and then "?cdLote=0;12;13".
        std::string lotes;
        for (const auto& lot : AModel.FipcLoteDetalheArray)
            lotes += ";" + N(lot->Fcdlote);
        if (!Blank(lotes))
            lotes = "?cdLote=0" + lotes;

        TClientDataSet answer;
        AskPayrollValues(lotes, AConnection, Req, dados, answer);
        // Tested before the stored shortfalls are deleted, so an empty answer leaves the rows of
        // the previous run in place.
        if (answer.IsEmpty()) {
            AErrors.add(nullptr, "undefined", "Não foi encontrado o Lote no TYN");
            return Finish(AErrors);
        }
        // The shortfalls of the entity, exercise and month are replaced by this run's; they are
        // written outside any transaction, so those of a run that fails later stay.
        TIpcLoteValidaDAO shortfalls(AConnection);
        // Has to come before the loop, which appends new rows; otherwise shortfalls that have
        // since been resolved would stay beside the current ones.
        shortfalls.DeleteRecordById(dados.entidade, dados.exercicio, dados.competencia);
        for (answer.First(); !answer.Eof(); answer.Next()) {
            const int codReduzido =
                static_cast<int>(AnswerValue(answer, "codReduzido").AsInteger());
            const double valorTyn = AnswerValue(answer, "valorTyn").AsFloat();
            const TAppropriation appropriation =
                AppropriationOf(AConnection, dados.exercicio, dados.entidade, codReduzido);
            // Only a real lack counts: 1000.00 free against 1000.00 asked passes, 999.99 does not.
            // An appropriation that is not found for the exercise and entity is skipped without an
            // error.
            if (!appropriation.Found || !(Cut(appropriation.Valor) < Cut(valorTyn)))
                continue;
            TIpcLoteValida row;
            row.Fexe_ano = dados.exercicio;
            row.Fent_codigo = dados.entidade;
            row.Fusuario = dados.idusuario;
            row.Fcompetencia = dados.competencia;
            const TFieldValue lots = AnswerValue(answer, "LOTES");
            row.Flotes = lots.IsNull() ? std::string() : lots.AsString();
            row.Fdes_codreduzido = codReduzido;
            row.Fdotacao = appropriation.Codigo;
            row.Ffonte = appropriation.Fonte;
            row.Fdesdobramento = appropriation.Desdobramento;
            row.Fvlr_dotacao = appropriation.Valor;
            row.Fvlr_tyn = valorTyn;
            // Positive by construction, since only rows with too little free get here: 1000.00
            // asked with 800.00 free stores 200.00. The stored figures are the uncut ones.
            row.Fvlr_diferenca = valorTyn - appropriation.Valor;
            // The row is written before its error is added, so each reported appropriation has its
            // details stored. The loop then goes on, and one run lists all shortfalls.
            shortfalls.AppendEditRecord(row, TTipoAcaoGravar::tpPost, TRequestRef(Req));
            AErrors.add(nullptr, "relatorio",
                        "A dotação cód. " + N(codReduzido) + " não possuí saldo suficiente");
        }
        Finish(AErrors);
    } catch (const std::exception& e) {
        Fail(AErrors, e);
    }
}

// Checks a reversal, which either annuls or deletes what the lots generated. The mode is read once
// and applies to the whole body; it decides which payroll tests run, while tax lots get the same
// tests in both modes.
void validaEstornoLote(TIpcLoteDetalheClass& AModel, IConnection& AConnection,
                       TReturnError& AErrors, THorseRequest& Req) {
    using namespace IpcLoteChecksDetail;
    // A route word that names no lot family is the route's own failure.
    const std::string tipo = TIpcLoteController::TipoOf(Req);
    // Comes after the route word is read, so when that throws, the caller's error object is still
    // as it was handed in.
    AErrors = TReturnError::New();
    try {
        TKvDadosCompetencia dados = ContextOf(Req);
        if (AModel.FipcLoteDetalheArray.empty())
            return Finish(AErrors);
        const bool annuls = IpcLoteDec10540() == "S";
        // Reversal date, reason and motive belong to the body and not to a lot, so they are
        // checked once and only for payroll.
        if (AModel.FipcLoteDetalheArray.front()->Fidsistema == kIpcSistemaFolha)
            CheckReversalData(AModel, AErrors, dados, annuls);
        // The reversal annuls in the month of its date, or removes what the lot posted.
        TPostingMonths months(AConnection);
        // An annulment is a new posting on the reversal date, so that date's month matters and not
        // the month of the original commitment.
        if (annuls && AModel.FipcLoteDetalheArray.front()->Fidsistema == kIpcSistemaFolha)
            months.Posted(dados.entidade, AModel.FdataAnulacao);
        // Where existing documents are removed, the months that matter are those in which they
        // were stored, so they are looked up by lot id. This covers tax lots in both modes and
        // payroll lots only when deleting; annulled payroll lots are covered by the date above.
        for (const auto& lot : AModel.FipcLoteDetalheArray)
            if (lot->Fidsistema == kIpcSistemaTributos)
                months.Stored(TPostedDocuments::LotRevenues, {lot->Fid});
            else if (!annuls && lot->Fidsistema == kIpcSistemaFolha)
                months.Stored(TPostedDocuments::LotCommitments, {lot->Fid});
        // Month problems are shown on the reversal date, even for those found through the stored
        // documents of a lot.
        months.AddTo(AErrors, "dataAnulacao");
        for (const auto& lot : AModel.FipcLoteDetalheArray) {
            if (lot->Fid < 1)
                AErrors.add(lot.get(), "id", "O campo id está em branco. Favor preenchê-lo.");
            if (lot->Fent_codigo < 1)
                AErrors.add(lot.get(), "ent_codigo",
                            "O campo Entidade está em branco. Favor preenchê-lo.");
            if (lot->Fidsistema < 1)
                AErrors.add(lot.get(), "idsistema",
                            "O campo idsistema está em branco. Favor preenchê-lo.");
            // Tax lots have just the DAO's exclusion test, made with the route's type word.
            // Payroll lots go through CheckPayrollReversal, which makes that same test itself when
            // the reversal deletes. Lots of other systems get only the required-field tests above.
            if (lot->Fidsistema == kIpcSistemaTributos)
                Append(AErrors, TIpcLoteDAO(AConnection).VerificaExclusao(lot->Fid, tipo));
            else if (lot->Fidsistema == kIpcSistemaFolha)
                CheckPayrollReversal(AModel, *lot, AConnection, AErrors, Req, tipo, annuls);
        }
        Finish(AErrors);
    } catch (const std::exception& e) {
        Fail(AErrors, e);
    }
}

}  // namespace TIpcLoteChecks
