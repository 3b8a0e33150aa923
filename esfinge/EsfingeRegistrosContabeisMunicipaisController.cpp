/*
 * Builds one month's accounting package from the database and sends it as a job of kind "LNC". The
 * route starts the job; the job step then has Assemble fill a single month record from four result
 * sets and passes the model to Send. A positive remittance id in the answer is written back
 * through the journal's DAO, so a failure before that point leaves the month unmarked. Small
 * helpers turn columns into the text, numbers, amounts and dates that the model holds.
 */
#include "esfinge/EsfingeRegistrosContabeisMunicipaisController.hpp"

#include <climits>
#include <stdexcept>

#include "domain/accounting/ConNclivrosDiarioDAO.hpp"
#include "domain/contracts/ConContratoDAO.hpp"
#include "domain/treasury/ConContaCorrenteDAO.hpp"
#include "esfinge/EsfingeExport.hpp"
#include "framework/Ascii.hpp"
#include "framework/FirebirdLiterals.hpp"
#include "framework/StrictNumber.hpp"
#include "server/core/KvDadosCompetencia.hpp"
#include "server/core/RegisterResource.hpp"
#include "server/core/RequestContent.hpp"
#include "server/http/Horse.hpp"
#include "server/http/HorseRequest.hpp"

namespace LncRows {

std::string Text(const TClientDataSet& ARows, const char* AColumn) {
    return ARows.ValueByName(AColumn).AsString();
}

// A whole number of a column's text; 0 when it is none.
int Whole(const TClientDataSet& ARows, const char* AColumn) {
    // " 104 " gives 104; "12-3" and a number beyond the int range give 0, so a caller cannot tell
    // an unreadable value from a real zero.
    const auto value = TStrictNumber::ToInt64(TAscii::Trim(Text(ARows, AColumn)));
    return value && *value >= INT_MIN && *value <= INT_MAX ? static_cast<int>(*value) : 0;
}

std::string Amount(const TClientDataSet& ARows, const char* AColumn) {
    return TLibFunctions::CurToFBCur(ARows.ValueByName(AColumn).AsFloat());
}

TDateTime Moment(const TClientDataSet& ARows, const char* AColumn) {
    const TFieldValue value = ARows.ValueByName(AColumn);
    // A null column gives a default TDateTime, and AsDateTime is called only on a value that is
    // present.
    return value.IsNull() ? TDateTime() : value.AsDateTime();
}

// The debt contract's PDF relative to the repository: where the repository holds it (its
// entity's folder, else its former place), else its entity's folder (the sender then finds no
// file there, as with no repository or a place outside it, and refuses the package).
std::string DebtDocument(const TClientDataSet& ARows) {
    // The place is derived from the entity, the exercise, the contract number and the id, so the
    // debt query has to deliver these four columns besides those copied into the model.
    const auto place = TConContratoDAO::DocumentoDividaPlace(
        Whole(ARows, "ENT_CODIGO"), Whole(ARows, "EXE_ANO"), Text(ARows, "CONT_NUMERO"),
        Whole(ARows, "ID"));
    try {
        return TConContratoDAO::DocumentoDividaStored(place).value_or(place.Path);
    } catch (const std::runtime_error&) {
        return place.Path;
    }
}

}  // namespace LncRows

void TEsfingeRegistrosContabeisMunicipaisController::Registry() {
    TRegisterResource::AddRoutes({
        {TRouteMethod::Get,
         std::string(TEsfingeExport::kRoot) + "/registroscontabeismunicipais/:codigoUG",
         &TEsfingeRegistrosContabeisMunicipaisController::doSend},
    });
}

std::shared_ptr<TTblProtocoloRequisicoes>
TEsfingeRegistrosContabeisMunicipaisController::doSendCallBack(THorseRequest& Req) {
    // Uses the same kind code as doSend, so both entry points ask for the same kind of job.
    return TEsfingeExport::LaunchJob(Req, "LNC");
}

void TEsfingeRegistrosContabeisMunicipaisController::doSend(THorseRequest& Req,
                                                            THorseResponse& Res) {
    TEsfingeExport::JobRoute(Req, Res, "LNC",
                             "[TEsfingeRegistrosContabeisMunicipaisController.doSend]",
                             "Não foi possível enviar o Registro Contábil");
}

TEsfingeRetornoList TEsfingeRegistrosContabeisMunicipaisController::Send(
    TRequestRef ARequest, TRegistrosContabeisMunicipaisDTOModelClass* Amodel) {
    return TRegistrosContabeisMunicipaisDTOController::Send(ARequest, Amodel);
}

int TEsfingeRegistrosContabeisMunicipaisController::AnoMes(int AExercicio, int ACompetencia) {
    const std::string month = std::to_string(ACompetencia);
    // The month is padded to two digits before the texts are joined: 2024 and 3 give "2024" + "03"
    // = 202403, where the bare digit would give 20243. 2024 and 12 give 202412.
    const auto value = TStrictNumber::ToInt64(std::to_string(AExercicio) +
                                              (month.size() < 2 ? "0" + month : month));
    // The upper bound keeps the cast below from overflowing. A month of -1 is already two
    // characters long, so it is not padded; "2024-1" is then no number and is refused, and so is
    // "000" from two zeros.
    if (!value || *value <= 0 || *value > INT_MAX)
        throw std::runtime_error("A competência informada não é válida");
    return static_cast<int>(*value);
}

void TEsfingeRegistrosContabeisMunicipaisController::Assemble(
    IConnection& AConnection, TRequestContent& ARequest,
    TRegistrosContabeisMunicipaisDTOModelClass& AModel) {
    TKvDadosCompetencia context = ContextOf(ARequest);
    // Worked out before any query, so an invalid month throws while the model still has no record.
    AModel.FanoMes = AnoMes(context.exercicio, context.competencia);
    // The four loops below all fill this one record, so a call to Assemble adds exactly one month
    // to the package.
    TRegistrosContabeisMunicipaisModelClass& month = AModel.FregistosContabeisMunicipaisArray.add();

    // The result is kept in its own variable because accounts is only a reference into it and has
    // to stay valid through the loop. The three reads below follow the same pattern.
    auto accountsSet = TConContaCorrenteDAO(AConnection).getContaCorrenteDTO(ARequest);
    TClientDataSet& accounts = accountsSet->DataSet();
    // An empty result is at its end straight after First, so the loop adds nothing and the array
    // stays empty; that is no error here.
    for (accounts.First(); !accounts.Eof(); accounts.Next()) {
        TContasBancariasModelClass& account = month.FcontasBancariasArray.add();
        account.FcodigoConta = LncRows::Text(accounts, "COC_CONTA");
        account.FnomeConta = LncRows::Text(accounts, "COC_DESCRICAO");
        // Bank and agency are read from text, so a code that is not a plain whole number is sent
        // as 0.
        account.FcodigoBanco = LncRows::Whole(accounts, "FEBRABAN");
        account.FcodigoAgencia = LncRows::Whole(accounts, "AGENCIA");
    }

    auto debtsSet = TConContratoDAO(AConnection).getContratoDividaDTO(ARequest);
    TClientDataSet& debts = debtsSet->DataSet();
    for (debts.First(); !debts.Eof(); debts.Next()) {
        TDividasModelClass& debt = month.FdividasArray.add();
        debt.FnumeroLeiAutorizativa = LncRows::Text(debts, "NUMERO_LEI");
        debt.FnumeroCnpjContratado = LncRows::Text(debts, "CPF_CNPJ");
        // A null kind of debt is sent as 0, without calling AsInteger on the null value.
        debt.FtipoDivida = static_cast<int>(debts.ValueByName("TIPO_DIVIDA").IsNull()
                                                 ? 0
                                                 : debts.ValueByName("TIPO_DIVIDA").AsInteger());
        debt.FnumeroContrato = LncRows::Text(debts, "NUMERO_CONTRATO");
        debt.FdataContrato = LncRows::Moment(debts, "CONT_DATA");
        debt.FvalorAutorizado = LncRows::Amount(debts, "VALOR_AUTORIZADO");
        debt.FvalorContratado = LncRows::Amount(debts, "VALOR_CONTRATADO");
        debt.FdataLeiAutorizativa = LncRows::Moment(debts, "LEI_DATA");
        debt.FdescricaoEmenta = LncRows::Text(debts, "LEI_DESCRICAO");
        // The contract's PDF, when the repository holds one.
        const bool stored =
            TAscii::Upper(TAscii::Trim(LncRows::Text(debts, "ARQ_REPOSITORIO"))) == "S";
        // A document entry is added for each debt, with an empty name when the flag is not "S";
        // the flag's case and outer blanks do not matter, so " s " counts. Only the path is stored
        // at this point, not the file's content.
        debt.FdocumentosArray.add().FnomeArquivo = stored ? LncRows::DebtDocument(debts) : "";
    }

    // One DAO on the caller's connection serves both the journal lines and the investments further
    // down.
    TConNclivrosDiarioDAO journal(AConnection);
    auto linesSet = journal.getLancamentoContabilPlanoUnicoDTO(ARequest);
    TClientDataSet& lines = linesSet->DataSet();
    // Rows are copied one to one in the order the query returns them; nothing is sorted, merged or
    // totalled here.
    for (lines.First(); !lines.Eof(); lines.Next()) {
        TLancamentosContabeisModelClass& line = month.FlancamentosContabeisArray.add();
        line.FnumeroControle = LncRows::Text(lines, "NUMEROCONTROLE");
        line.FnumeroSequencial = static_cast<int>(lines.ValueByName("NUMEROSEQUENCIAL").AsInteger());
        line.FdataLancamento = LncRows::Moment(lines, "DATALANCAMENTO");
        line.FcodigoContaContabil = LncRows::Text(lines, "CONTACONTABIL");
        line.FcontaCorrenteContabil = LncRows::Text(lines, "CONTACORRENTECONTABIL");
        line.FtipoLancamento = static_cast<int>(lines.ValueByName("TIPOLANCAMENTO").AsInteger());
        line.FtipoMovimentoContabil =
            static_cast<int>(lines.ValueByName("MOVIMENTOCONTABIL").AsInteger());
        line.FhistoricoLancamento = LncRows::Text(lines, "HISTORICO");
        // Amounts travel as text: the column is read as a floating-point number and formatted by
        // CurToFBCur, as for the debts and the investments.
        line.FvalorLancamento = LncRows::Amount(lines, "VALORLANCAMENTO");
        line.FindicativoEstornoLancamento = LncRows::Text(lines, "ESTORNOLANCAMENTO");
        line.FatributoSuperavitFinanceiro = LncRows::Text(lines, "ATRIBUTOFINANC");
    }

    // The applied, redeemed and yield amounts stay separate for each account; no balance is
    // derived from them.
    auto investmentsSet = journal.getAplicacaoFinanceiraPlanoUnicoDTO(ARequest);
    TClientDataSet& investments = investmentsSet->DataSet();
    for (investments.First(); !investments.Eof(); investments.Next()) {
        TAplicacoesFinanceirasModelClass& investment = month.FaplicacoesFinanceirasArray.add();
        investment.FcodigoContaContabil = LncRows::Text(investments, "CONTACONTABIL");
        investment.FcontaCorrenteContabil = LncRows::Text(investments, "CONTACORRENTECONTABIL");
        investment.FvalorAplicado = LncRows::Amount(investments, "VALOR_APLICADO");
        investment.FvalorResgatado = LncRows::Amount(investments, "VALOR_RESGATE");
        investment.FvalorRendimento = LncRows::Amount(investments, "VALOR_RENDIMENTO");
    }
}

TReturnError TEsfingeRegistrosContabeisMunicipaisController::doSendProtocolo(
    IConnection& Aconnection, TRequestContent& ARequest, const std::string& AidProtocol) {
    // The failure text is a function because the month is not known yet when the shape is built.
    // It is given a name when needed, for example "202403" once the assembly has succeeded.
    const TEsfingeJobShape shape{
        "[TEsfingeRegistrosContabeisMunicipaisController.doSendProtocolo]", "REGISTROS",
        [](const std::string& AName) {
            return "Não foi possível enviar os registros contabeis da competência " + AName +
                   " para o sistema e-Sfinge";
        }};
    return TEsfingeExport::RunJob(
        Aconnection, ARequest, AidProtocol, shape, [&](TEsfingeJobRecord& ARecord) {
            // The month stays 0 in the failure texts when the assembly fails.
            ARecord.Name = ARecord.Key = "0";
            // Read once and kept, so the month marked after the send is the one taken from the
            // context before the assembly.
            TKvDadosCompetencia context = ContextOf(ARequest);
            // The model lives only for this step; Send gets its address and the model is gone when
            // the step returns.
            TRegistrosContabeisMunicipaisDTOModelClass model;
            Assemble(Aconnection, ARequest, model);
            // Set only after Assemble has returned, so a failure during the send is recorded under
            // the real month, such as 202403, and no longer under "0".
            ARecord.Id = model.FanoMes;
            ARecord.Name = ARecord.Key = std::to_string(model.FanoMes);
            const int remittance = TEsfingeExport::RemittanceOf(Send(ARequest, &model));
            // Comes after the send because the id is in its answer; an exception from the send
            // skips the marking. With an id of 0 or below nothing is marked, and the step still
            // returns its success text.
            if (remittance > 0)
                TConNclivrosDiarioDAO(Aconnection)
                    .setIdRemessa(remittance, context.exercicio, context.competencia,
                                  context.entidade, context.user);
            return "Registros contábeis da competência " + ARecord.Name +
                   " enviada para o e-Sfinge";
        });
}
