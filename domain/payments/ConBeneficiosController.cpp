/*
 * Connects the HTTP routes of the benefit accountability to its DAO and holds the rules that a
 * save or a delete must meet. Registry hands callbacks to TRegisterResource: the list and the save
 * work on a DAO they are given, while the search and the delete build one on the connection passed
 * to them. A save is split between ValidaBeneficio, which collects the broken rules, and the Save
 * callback, which files and writes the record. Both take the exercise from ContextOf(Req), so they
 * work on the same selection.
 */
#include "domain/payments/ConBeneficiosController.hpp"

#include <string>
#include <tuple>

#include "domain/commitments/ConEmpenhoDAO.hpp"
#include "domain/document_flow/DocumentFlow.hpp"
#include "domain/document_flow/LiquidationFrame.hpp"
#include "domain/document_flow/Reads.hpp"
#include "domain/document_flow/Rules.hpp"
#include "domain/payments/ConBeneficiosDAO.hpp"
#include "framework/Ascii.hpp"
#include "framework/DateTime.hpp"
#include "framework/OpenedExercise.hpp"
#include "server/core/KvDadosCompetencia.hpp"
#include "server/core/RegisterResource.hpp"
#include "server/core/RequestContent.hpp"

namespace ConBeneficiosControllerDetail {

// Every rule the record breaks (status false when there is one).
TReturnError ValidaBeneficio(const TConBeneficios& m, TConBeneficiosDAO& ADao, THorseRequest& Req) {
    // A benefit is filed under the request's exercise, which must take documents.
    TOpenedExercise::RequireOpenForPostings(ADao.Connection(), ContextOf(Req).exercicio);
    // The exercise check above stays outside this lambda and its result is not used, so it can
    // stop the save only by raising, not as an entry in the list. Inside, a broken rule does not
    // end the checks.
    return TDocumentFlow::Rules([&](TReturnError& AErrors) {
        const TKvDadosCompetencia dados = ContextOf(Req);
        // Trimming first makes a date of blanks count as missing, so StrToDateOnly is not called
        // for it.
        const std::string data = TAscii::Trim(m.Fdata_prestacao_contas);
        // No date reads as month 0 of year 0.
        const TDateTime prestacao = data.empty() ? TDateTime() : StrToDateOnly(data);
        const TDateTime::TParts parts =
            data.empty() ? TDateTime::TParts{0, 0, 0} : prestacao.Decode();
        const bool recusada = m.Faprovacao_prestacao_contas == "N";
        // 0 is as blank as no value at all.
        const std::tuple<bool, const char*, std::string> rules[] = {
            {data.empty(), "data_prestacao_contas",
             "O campo data da Prestação de Contas deve ser Preenchida."},
            {m.Fvalor_prestacao_contas <= 0, "valor_prestacao_contas",
             "O campo valor da prestação de contas não pode ser zero."},
            {TAscii::Trim(m.Faprovacao_prestacao_contas).empty(), "aprovacao_prestacao_contas",
             "Informe se a Prestação de Contas foi Aprovada ou não."},
            {recusada && TAscii::Trim(m.Fmot_naprov_prestacao_contas).empty(),
             "mot_naprov_prestacao_contas",
             "Quando a Prestação de Contas não for Aprovada, deve-se informar o Motivo."},
            {recusada && TAscii::Trim(m.Fprovidencias_prestacao_contas).empty(),
             "providencias_prestacao_contas",
             "Quando a Prestação de Contas não for Aprovada, deve-se informar as Providências."},
            {m.Femp_n_empenho <= 0, "emp_n_empenho", "O campo empenho deve ser Preenchido."},
            {m.Fid_empenho <= 0, "id_empenho", "O campo id_empenho deve ser Preenchido."},
            {parts.Year != dados.exercicio, "data_prestacao_contas",
             "Você está tentando lançar um registro com a data fora do exercício selecionado. Não "
             "é permitido o lançamento fora do exercício selecionado no momento"},
            {parts.Month != dados.competencia, "data_prestacao_contas",
             "Você está tentando lançar um registro com a data no mês de " +
                 std::string(MonthName(parts.Month)) +
                 ". Não é permitido o lançamento fora do mês selecionado no momento"}};
        // The table is complete before this loop starts, so its messages are built even for rules
        // that hold, and MonthName is called with 0 when the date is missing. With no date,
        // exercise 2024 and month 5, data_prestacao_contas gets three entries: not filled in,
        // wrong exercise, wrong month.
        for (const auto& [broken, path, message] : rules)
            if (broken)
                AErrors.add(&m, path, message);
        // Without a positive id there is no commitment to compare with, and the id_empenho rule
        // above has already added its entry.
        if (m.Fid_empenho > 0) {
            TRequestContent snapshot(&Req);
            if (const auto empenho = TDocumentFlow::First(
                    TConEmpenhoDAO(ADao.Connection())
                        .getConEmpenho(snapshot, {{"id", std::to_string(m.Fid_empenho)}}))) {
                // Both amounts go through the same Cut, so they are compared at one precision; an
                // amount equal to the commitment's passes.
                if (TDocumentFlow::Cut(m.Fvalor_prestacao_contas) >
                    TDocumentFlow::Cut(empenho->Femp_valor))
                    AErrors.add(&m, "valor_prestacao_contas",
                                "O Valor da Prestação de Contas não deve ultrapassar o Valor do "
                                "Empenho");
                // The accountability comes after the commitment: an earlier date is refused,
                // the two compared as dates.
                const auto empData = TryStrToDate(TAscii::Trim(empenho->Femp_data));
                // prestacao holds a real date only when data is not empty, hence the first test.
                // For a commitment of 10/03/2024, the date 10/03/2024 passes and 09/03/2024 is
                // refused. DateOnly drops a time of day, which would make the same day look
                // earlier.
                if (!data.empty() && empData && prestacao < empData->DateOnly())
                    AErrors.add(&m, "data_prestacao_contas",
                                "O data da Prestação de Contas não pode ser maior que a data do "
                                "Empenho");
            }
        }
    });
}

// DeleteRecordById gets the id alone, without entity or month, so those limits rest on Check,
// which has to pass before Rows runs.
void DeleteRecord(THorseRequest& Req, THorseResponse& Res) {
    TDocumentFlow::Delete(
        {.IdName = "benefício",
         .NotFound = "Benefício não encontrado.",
         .Deleted = "Benefício excluído.",
         .Check =
             [](THorseRequest& R, IConnection& c, int id) {
                 TOpenedExercise::RequireOpenForPostings(c, ContextOf(R).exercicio);
                 return TConBeneficiosDAO(c).VerificaExclusao(R, id);
             },
         .Rows = [](THorseRequest&, IConnection& c,
                    int id) { return TConBeneficiosDAO(c).DeleteRecordById(id); }},
        Req, Res);
}

}  // namespace ConBeneficiosControllerDetail

void TConBeneficiosController::Registry() {
    using namespace ConBeneficiosControllerDetail;
    const std::string tag = "TConBeneficiosController";
    const std::string prefix = "/" + TDocumentFlow::kPrefix + "beneficios";
    const std::string listFailure = "Falha ao requisitar o benefício";
    TRegisterResource::Register(TRegisterSpec<TConBeneficios, TConBeneficiosDAO>{
        .Prefix = prefix,
        .Tag = tag,
        .Texts = {.ListFailure = listFailure,
                  .SaveFailure = "Não foi possível salvar  o benefício",
                  .NoObject = "Não foi possível salvar o benefício"},
        .List = [](TConBeneficiosDAO& dao,
                   THorseRequest& Req) { return dao.getConBeneficios(Req); },
        .Key = &TConBeneficios::Fcodigo,
        .ValidateInRequest = ValidaBeneficio,
        .Save =
            [](TConBeneficiosDAO& dao, TConBeneficios& m, TTipoAcaoGravar action,
               THorseRequest& Req) {
                // A record is filed under the request's entity and exercise, whatever the body
                // says.
                TLiquidationFrame::FileUnderRequest(m, ContextOf(Req));
                // Must come after FileUnderRequest: AppendEditRecord looks for the stored record
                // by the entity and exercise in the model, so with the body's values it could find
                // and update a record outside the request's selection.
                dao.AppendEditRecord(m, action, Req);
            },
        .Routes = {TRegisterResource::ListRoute(
                       prefix + "/pesquisa", "[" + tag + ".doListPesquisa]", listFailure,
                       [](IConnection& c, THorseRequest& Req) {
                           return TConBeneficiosDAO(c).getConBeneficiosPesquisa(Req);
                       }),
                   TRegisterResource::GuardedRoute(
                       TRouteMethod::Delete, prefix + "/:id", "[" + tag + ".doDeleteRecord]",
                       "Falha ao excluir o Benefício.", DeleteRecord)}});
}
