// The checks of a decree before it is stored (validaDecreto) and of a batch change of its
// publication data (validaDecretoLote).
#include <cmath>
#include <map>
#include <set>
#include <stdexcept>

#include "domain/budget/ConDecretosController.hpp"
#include "domain/budget/TboDespesaDAO.hpp"
#include "domain/entities/ConConfiguracoesDAO.hpp"
#include "domain/creditors/CreditorValues.hpp"
#include "framework/Ascii.hpp"
#include "framework/ClientData.hpp"
#include "framework/DateTime.hpp"
#include "framework/FirebirdLiterals.hpp"
#include "framework/PostingMonths.hpp"
#include "server/core/KvDadosCompetencia.hpp"
#include "server/http/HorseRequest.hpp"

namespace ConDecretosValidationDetail {

// The sets overlap on purpose of the checks below: kind 1 is both supplementary and a reduction, 5
// special and a reduction, 6 special and excess, 8 supplementary and excess. Supplementary and
// special share no kind, while 3, 10 and 11 belong to neither, so they skip both appropriation
// checks made on insert.
const std::set<int> kSupplementary = {1, 4, 8, 9};
const std::set<int> kSpecial = {2, 5, 6, 7};
const std::set<int> kExcessOfRevenue = {3, 6, 8};
const std::set<int> kReduction = {1, 5, 10, 11};

bool In(const std::set<int>& AKinds, int AKind) {
    return AKinds.count(AKind) > 0;
}

// Both sides of a money comparison pass through here, so they are compared at the same two
// decimals.
double Cut(double AValue) {
    return TLibFunctions::TotalSemArredondar(AValue, 2);
}

// A month outside 1 to 12 gives an empty name. That happens for a blank decree date, whose month
// stays 0.
std::string DecreeMonthName(int AMonth) {
    static const char* kNames[] = {"Janeiro", "Fevereiro", "Março",    "Abril",
                                   "Maio",    "Junho",     "Julho",    "Agosto",
                                   "Setembro", "Outubro",  "Novembro", "Dezembro"};
    return AMonth >= 1 && AMonth <= 12 ? kNames[AMonth - 1] : "";
}

// A pt-BR date; raises the conversion's message for a text that is no date (blank included).
TDateTime DateOf(const std::string& AText) {
    // Within validaDecreto this exception reaches the outer catch, so an unreadable date ends the
    // checks with its message as the last error.
    const std::optional<TDateTime> date = TryStrToDate(TAscii::Trim(AText));
    if (!date)
        throw std::invalid_argument("Data inválida '" + TAscii::Trim(AText) + "'");
    return *date;
}

// "12" at width 7 becomes "0000012"; a text already that long is returned whole, never cut.
std::string Padded(const std::string& AText, size_t AWidth) {
    return AText.size() >= AWidth ? AText : std::string(AWidth - AText.size(), '0') + AText;
}

// A null code adds nothing to a key instead of printing the number that marks null.
std::string Number(int AValue) {
    return AValue == kNullInt ? std::string() : std::to_string(AValue);
}

// The source key and the STN key of a line's appropriation.
void Keys(const TTboDespesa& ADespesa, int AExercise, bool AShort, std::string& AFonte,
          std::string& AFonteStn) {
    // With use 1, source "500" and detail 12, exercise 2022 gives "1500.0000012", while 2021 or
    // the short form gives "1500". A null detail still fills its seven places with zeros. The STN
    // key depends on AShort alone, not on the exercise.
    AFonte = Number(ADespesa.Ffonte_iduso) + ADespesa.Ffonte_recursos;
    if (!AShort && AExercise > 2021)
        AFonte += "." + Padded(Number(ADespesa.Fdesdobramento_fonte), 7);
    AFonteStn = Number(ADespesa.Fdrgrp_codigo) + Number(ADespesa.Fdresp_codigo);
    if (!AShort)
        AFonteStn += "." + ADespesa.Fdestrec_codigo;
}

// The appropriation of the reduced code, through the appropriations' list with only that key
// as its filter; nullptr when there is none.
std::shared_ptr<TTboDespesa> Appropriation(IConnection& AConnection, THorseRequest& Req,
                                           int ACode) {
    auto list =
        TTboDespesaDAO(AConnection).getTboDespesa(Req, {{"desCodreduzido", std::to_string(ACode)}});
    // A missing list and an empty one mean the same to the callers, which test for nullptr before
    // using the appropriation.
    if (!list || list->Items.empty())
        return nullptr;
    return list->Items.front();
}

// What the appropiation of the reduced code still has free to commit over the whole exercise
// (TORVANE_DOTACAO_LIVRE): its current value less what its commitments took net of their
// annulments, less what its blocks hold.
double FreeToCommit(IConnection& AConnection, int AExercise, int AEntity, int ACode) {
    return FreeToCommitOn(AConnection, AExercise, AEntity, ACode, TFieldValue());
}

// The decree's date is parsed first, so a blank one raises even when the appropriation has no
// creation date. A blank or unreadable creation date counts as not later. Times are dropped: an
// appropriation created at 15:00 on the decree's own day passes.
bool CreatedAfter(const TTboDespesa& ADespesa, const std::string& ADecreeDate) {
    const TDateTime decree = DateOf(ADecreeDate);
    const std::string created = TAscii::Trim(ADespesa.Fdata_cadastro);
    if (created.empty())
        return false;
    const std::optional<TDateTime> date = TryStrToDate(created);
    return date && date->DateOnly() > decree.DateOnly();
}

// A zero here marks an appropriation with neither a fixed value nor any credit, which is when
// validaDecreto makes its second query about the line's kind.
double Total(const TTboDespesa& A) {
    return Cut(A.Fdes_valor_fixa + A.Fdesp_valor_suplementado + A.Fdesp_valor_creditoespecial +
               A.Fdesp_valor_creditoextra);
}

}  // namespace ConDecretosValidationDetail

// Gathers errors instead of stopping at the first. It also writes to AModel: the lines get their
// source keys and revenue estimate, and the header gets its total, so later steps see a changed
// model. The order matters, because the supplement loop fills the keys and sums that the excess,
// reduction, law and source checks read.
TReturnError TConDecretosController::validaDecreto(TCondecretosDetalhe& AModel,
                                                   TConDecretosDAO& ADao,
                                                   IConnection& AConnection,
                                                   TTipoAcaoGravar ATipoAcaoGravar,
                                                   THorseRequest& Req) {
    using namespace ConDecretosValidationDetail;
    TReturnError result = TReturnError::New();
    const auto add = [&](const std::string& APath, const std::string& AMessage) {
        result.add(nullptr, APath, AMessage);
    };
    try {
        TKvDadosCompetencia dados = ContextOf(Req);
        const auto settingsRow = TConConfiguracoesDAO(AConnection).getconfiguracao(Req);
        // settingsRow owns the object and must stay in scope. The pointer may be null, so each use
        // tests it first.
        const TConConfiguracoes* settings = settingsRow.get();
        // A setting left null counts as 0, as a missing settings row does.
        const int excessoFonte = settings && settings->Fdecreto_excesso_fonte != kNullInt
                               ? settings->Fdecreto_excesso_fonte
                               : 0;
        // Balance and appropriation-kind checks run only for an insert; an edit still goes through
        // the header, date, line value and source checks.
        const bool insert = ATipoAcaoGravar == TTipoAcaoGravar::tpPost;
        // The decree being edited never counts against itself.
        const int self = insert ? 0 : AModel.Fid;
        // A reference, not a copy: what is written through m lands in the caller's model.
        TCondecretosDetalhe& m = AModel;
        const int tipo = m.Fdec_tipo;
        const std::string date = TAscii::Trim(m.Fdec_data);
        int month = 0;
        int year = 0;
        // Without a date, month and year stay 0 and the period comparisons below work with those
        // zeros.
        if (!date.empty()) {
            const TDateTime parsed = DateOf(date);
            month = parsed.Decode().Month;
            year = parsed.Decode().Year;
        }

        // Header.
        if (m.Fndecreto2 < 1)
            add("ndecreto2", "O campo número do decreto está em branco.");
        if (m.Fndecreto2 > 9999999)
            add("ndecreto2", "O campo número do decreto não pode ser maior que 9999999.");
        if (m.Fdec_nlei < 1)
            add("decNlei", "O campo número da lei está em branco.");
        if (tipo < 1)
            add("decTipo", "O campo tipo do decreto está em branco.");
        if (In(kReduction, tipo) && m.Fent_codigo2 < 1)
            add("entCodigo2", "O campo entidade está em branco.");
        // The decree's own entity is used when it has one, otherwise the entity of the request.
        // Whatever this finds is reported under decData.
        TPostingMonths(AConnection)
            .Posted(m.Fent_codigo > 0 ? m.Fent_codigo : dados.entidade, date)
            .Stored(TPostedDocuments::Decree, {self})
            .AddTo(result, "decData");
        if (date.empty())
            add("decData", "O campo data está em branco.");
        const std::string period = "Você está tentando lançar um Registro com a data no mês de " +
                                   DecreeMonthName(month) +
                                   ". Não é permitido o lançamento fora do mês selecionado no "
                                   "momento";
        // Month and year are compared apart with the same message. For a request in March 2025,
        // 15/03/2024 fails only the year, and 15/04/2025 only the month.
        if (month != dados.competencia)
            add("decData", period);
        if (year != dados.exercicio)
            add("decData", period);

        // The state is tested first, so the query runs only for "MS".
        if (TLibFunctions::getVersaoEstado() == "MS" &&
            ADao.verificaNumeroDecreto(Req, tipo, m.Fndecreto2, m.Fdec_nlei, date, self) != 0)
            add("decNdecreto", "Já existe um decreto cadastrado para lei no período informado.");

        // The official numbers follow the dates within the exercise.
        if (!date.empty()) {
            // When the setting is 1, each kind of decree has its own number sequence; otherwise,
            // or without settings, all kinds share one.
            const bool sameKind = settings && settings->Fn_decreto_tipo == 1;
            // For number 10 dated 05/03, a stored 9 dated 08/03 conflicts with POSTERIOR 1, and a
            // stored 11 dated 01/03 conflicts with POSTERIOR 0. Both comparisons are strict, so
            // decrees of the same day may have any order.
            auto dataSet = AConnection.GetDataSet(
                "SELECT D.DEC_NDECRETO, D.NDECRETO2,"
                " LPAD(EXTRACT(DAY FROM D.DEC_DATA), 2, '0') || '/' ||"
                " LPAD(EXTRACT(MONTH FROM D.DEC_DATA), 2, '0') || '/' ||"
                " EXTRACT(YEAR FROM D.DEC_DATA) AS DATA_TEXTO,"
                " IIF(D.DEC_DATA > :DEC_DATA, 1, 0) AS POSTERIOR"
                " FROM CON_DECRETOS D WHERE D.EXE_ANO = :EXE_ANO" +
                    std::string(sameKind ? " AND D.DEC_TIPO = :DEC_TIPO" : "") +
                    " AND ((D.NDECRETO2 < :NDECRETO2 AND D.DEC_DATA > :DEC_DATA) OR"
                    " (D.NDECRETO2 > :NDECRETO2 AND D.DEC_DATA < :DEC_DATA))",
                false);
            dataSet->addParameter("DEC_DATA", TCreditorValues::PtBrDate(date))
                .addParameter("EXE_ANO", dados.exercicio)
                .addParameter("NDECRETO2", m.Fndecreto2);
            // Bound only when the text has the kind clause, so the parameters match the statement.
            if (sameKind)
                dataSet->addParameter("DEC_TIPO", tipo);
            dataSet->open();
            TClientDataSet& row = dataSet->DataSet();
            // One conflict is enough to refuse. Only the first row is described, and the query
            // sets no order among several.
            if (!row.IsEmpty()) {
                row.First();
                const bool later = row.ValueByName("POSTERIOR").AsInteger() == 1;
                add("decNdecreto",
                    std::string(later ? "Não foi possível gravar o registro, existe um número "
                                        "de decreto menor com data posterior."
                                      : "Não foi possível gravar o registro, existe um número "
                                        "de decreto maior com data inferior.") +
                        "\r\nCódigo: " + row.ValueByName("DEC_NDECRETO").AsString() +
                        "\r\nN.º Decreto: " + row.ValueByName("NDECRETO2").AsString() +
                        "\r\nData: " + row.ValueByName("DATA_TEXTO").AsString());
            }
        }

        // Supplement lines.
        double supplements = 0;
        // Adds up just the lines that consume the law's margin, whereas supplements adds every
        // line. The first is measured against the law's balance, the second against the
        // reductions.
        double margin = 0;
        // The source of the first supplement line whose appropriation was found; the check at the
        // end compares the other lines with it.
        std::string reference;
        bool referenceSet = false;
        for (const auto& line : m.FConDecretoSup) {
            auto despesa = Appropriation(AConnection, Req, line->Fsup_codred);
            // These keys stay when the appropriation is not found. They replace whatever the line
            // arrived with and take part in the estimate and the comparisons like any other key.
            line->Ffonte = "0000";
            line->Ffonte_stn = "0000";
            if (despesa) {
                if (CreatedAfter(*despesa, date))
                    add("decData",
                        "A data de criação da dotação não pode ser maior que a data do Decreto.");
                // The decree's exercise, when set, decides whether the key gets its detail suffix.
                // The short form follows the setting read above.
                Keys(*despesa, m.Fexe_ano > 0 ? m.Fexe_ano : dados.exercicio, excessoFonte == 1,
                     line->Ffonte, line->Ffonte_stn);
                if (!referenceSet) {
                    reference = line->Ffonte;
                    referenceSet = true;
                }
            }
            // Must come after the keys are set, since they are arguments of the query. The result
            // stays on the line for the excess check.
            line->Ftotal_estimativa =
                ADao.verificaSaldoEstimativa(dados.exercicio, dados.entidade, date, line->Ffonte,
                                             line->Ffonte_stn, excessoFonte);
            if (insert && In(kSupplementary, tipo)) {
                const std::string message =
                    "Quando a dotação não for prevista no orçamento a mesma deve ser suplementada "
                    "através de um Crédito Especial.";
                if (ADao.verificaDotacaoOrcamento(Req, line->Fsup_codred))
                    add("supCodred", message);
                // The total is tested before the call, so the second query runs only for an
                // appropriation without any value.
                if (despesa && Total(*despesa) == 0 &&
                    ADao.verificaDotacaoCreditoEspecial(Req, line->Fsup_codred))
                    add("supCodred", message);
            }
            // The counterpart for special kinds: here an appropriation that the queries tie to the
            // budget or to supplementary credits is refused.
            if (insert && In(kSpecial, tipo)) {
                if (ADao.verificaDotacaoOrcamentoSuplementar(Req, line->Fsup_codred))
                    add("supCodred",
                        "Quando a dotação for prevista no orçamento a mesma deve ser "
                        "suplementada através de um Crédito Suplementar.");
                if (despesa && Total(*despesa) == 0 &&
                    ADao.verificaDotacaoCreditoSuplementar(Req, line->Fsup_codred))
                    add("supCodred",
                        "Quando for criação de fonte para uma dotação prevista no orçamento a "
                        "mesma deve ser suplementada através de um Crédito Suplementar.");
            }
            if (line->Fsup_codred < 1)
                add("supCodred", "Deve informar o código da despesa que será suplementada.");
            // Written as a negation so that a NaN, for which every comparison is false, is refused
            // along with zero and negatives.
            if (!(line->Fsup_valor > 0))
                add("supValor",
                    "O campo valor da suplementação não pode ser menor ou igual a zero.");
            supplements += line->Fsup_valor;
            if (line->Fconsome_margem == 1)
                margin += line->Fsup_valor;
        }

        // Excess of revenue: the lines of one source are measured together against it.
        if (In(kExcessOfRevenue, tipo))
            for (const auto& line : m.FConDecretoSup) {
                // Needs its own pass, because every line must have its keys before they can be
                // grouped. With an estimate of 100.00 and two lines of 60.00 and 50.00 on one
                // source, the sum is 110.00 and both lines add the error. Using the estimate in
                // full is accepted.
                double sum = 0;
                for (const auto& other : m.FConDecretoSup)
                    if (other->Ffonte == line->Ffonte && other->Ffonte_stn == line->Ffonte_stn)
                        sum += other->Fsup_valor;
                if (Cut(line->Ftotal_estimativa) - Cut(sum) < 0)
                    add("undefined",
                        "O Valor suplementado não pode ser maior que o disponível na receita.");
            }

        // The total is always recomputed from the lines, so a value sent in the header is
        // replaced.
        m.Fdec_valor = supplements;

        // Reduction lines.
        if (In(kReduction, tipo)) {
            // The kind of unit is read for the request's entity, not for the one named in the
            // decree.
            auto entity = AConnection.GetDataSet(
                "SELECT TIPO_UNIDADEG FROM CON_ENTIDADE WHERE ENT_CODIGO = :ENT_CODIGO", false);
            entity->addParameter("ENT_CODIGO", dados.entidade).open();
            TClientDataSet& unit = entity->DataSet();
            bool checked = false;
            if (!unit.IsEmpty()) {
                unit.First();
                const int kind = unit.ValueByName("TIPO_UNIDADEG").IsNull()
                                     ? 0
                                     : static_cast<int>(unit.ValueByName("TIPO_UNIDADEG").AsInteger());
                // Kinds 2, 3 and 7 skip all the reduction line checks, and so does an entity with
                // no row, since checked starts false. A null kind becomes 0 and is checked.
                checked = kind != 2 && kind != 3 && kind != 7;
            }
            if (checked) {
                double reductions = 0;
                for (const auto& line : m.FConDecretoRed) {
                    if (insert) {
                        // This inner catch keeps a failure on one line from ending the whole
                        // validation: it becomes an error naming the reduced code, and the loop
                        // goes on.
                        try {
                            AConnection.ExecuteSql(
                                "EXECUTE PROCEDURE CON_MANU_ATUALIZA_BAL_DESPESA(?, ?, ?)",
                                {dados.exercicio, dados.entidade, line->Fsup_codred});
                        } catch (const std::exception&) {
                            add("supValor", "A dotação do código reduzido " +
                                                std::to_string(line->Fsup_codred) +
                                                " não posssui saldo.");
                        }
                    }
                    auto despesa = Appropriation(AConnection, Req, line->Fsup_codred);
                    line->Ffonte = "0000";
                    line->Ffonte_stn = "0000";
                    if (despesa) {
                        Keys(*despesa, m.Fexe_ano > 0 ? m.Fexe_ano : dados.exercicio,
                             excessoFonte == 1, line->Ffonte, line->Ffonte_stn);
                        if (CreatedAfter(*despesa, date))
                            add("decData", "A data de criação da dotação não pode ser maior que "
                                           "a data do Decreto.");
                        // Because insert is tested first, an edit does not query the free balance.
                        // The comparison is strict: with 100.00 free, a reduction of 100.00 passes
                        // and one of 100.01 is refused.
                        if (insert &&
                            Cut(line->Fsup_valor) > Cut(FreeToCommit(AConnection, dados.exercicio,
                                                                     dados.entidade,
                                                                     line->Fsup_codred)))
                            add("supValor",
                                "O valor da redução não pode ser maior que o valor disponível.");
                    }
                    if (line->Fsup_codred < 1)
                        add("supCodred", "O campo dotação de redução está em branco.");
                    if (!(line->Fsup_valor > 0))
                        add("supValor",
                            "O campo valor de redução não pode ser menor ou igual a zero.");
                    reductions += line->Fsup_valor;
                }
                // Runs on inserts and edits alike, once all lines are summed. Supplements of
                // 100.00 and 50.00 against reductions of 149.00 are refused.
                if (Cut(supplements) != Cut(reductions))
                    add("supValor",
                        "Os valores totais das suplementações e reduções devem ser iguais.");
            }
        }

        // The authorising law's balance.
        if (m.Fdec_nlei > 0) {
            // Only a decree that names a law gets here; a missing law number was already reported
            // in the header checks.
            const double balance = ADao.verificaSaldoDisponivelLei(Req, m.Fdec_nlei, tipo);
            // With a balance of 120.00, a line of 100.00 that consumes margin and another of 40.00
            // that does not pass, because margin is 100.00.
            if (insert && Cut(margin) > Cut(balance))
                add("supValor", "O valor total da Suplementação não pode ter o valor maior que o "
                                "saldo disponível.");
            // Kinds outside the supplementary set need a balance above zero even when none of
            // their lines consumes margin.
            if (insert && !In(kSupplementary, tipo) && !(balance > 0))
                add("undefined", "Atenção! A Lei informada não possui saldo disponível.");
        }

        if (TAscii::Trim(m.Fjustificativa).empty())
            add("justificativa", "O campo justificativa está em branco.");
        // For "MT" the publication data is required along with the decree; for other states blank
        // values pass here.
        if (TLibFunctions::getVersaoEstado() == "MT") {
            if (TAscii::Trim(m.Fdata_publicacao).empty())
                add("dataPublicacao", "O campo data da publicação está em branco.");
            if (TAscii::Trim(m.Fveic_comunicacao).empty())
                add("veicComunicacao", "O campo veículo de comunicação está em branco.");
        }

        // The result is itself the number of the other law, used in the message; 0 means there is
        // none.
        const int otherLaw = ADao.verificaLeiDecreto(Req, m.Fndecreto2, m.Fdec_nlei, self);
        if (otherLaw != 0)
            add("decNlei", "Este decreto já está vinculado a Lei n.º" + std::to_string(otherLaw) +
                               ".");
        if (ADao.verificaDecretoOutraLei(Req, m.Fndecreto2, m.Fdec_nlei, date, self) != 0)
            add("ndecreto2",
                "Este número de decreto já se encontra cadastrado para esta lei em outra data.");

        // One source for supplements and reductions, when the entity asks it.
        if (In(kReduction, tipo) && settings && settings->Fdecreto_fonte_diferente == 1) {
            // Only the first four characters count, so "1500.0000012" and "1500.0000099" are the
            // same source. When no supplement appropriation was found, the reference is empty and
            // any line with a key differs from it.
            const std::string head = reference.substr(0, 4);
            bool differs = false;
            for (const auto& line : m.FConDecretoSup)
                if (!TAscii::Trim(line->Ffonte).empty() && line->Ffonte.substr(0, 4) != head)
                    differs = true;
            // Reduction lines get their keys only when the entity's unit was checked. Otherwise
            // they still hold what they arrived with, and a blank key is passed over.
            for (const auto& line : m.FConDecretoRed)
                if (!TAscii::Trim(line->Ffonte).empty() && line->Ffonte.substr(0, 4) != head)
                    differs = true;
            // Added once, however many lines differ.
            if (differs)
                add("undefined",
                    "A fonte de recurso vinculada na dotação de Suplementação/Redução devem ser "
                    "iguais");
        }
    } catch (const std::exception& e) {
        // Errors gathered before the exception are kept, and the checks after the point of failure
        // are not made.
        result.add(nullptr, "undefined", e.what());
    }
    // Set last, outside the try, so it counts the errors from the checks, from TPostingMonths and
    // from the catch.
    result.status = result.errorCount() == 0;
    return result;
}

// Looks only at the model, without any query. An empty batch gets a single error, as the loop then
// has nothing to visit.
TReturnError TConDecretosController::validaDecretoLote(const TCondecretossDetalhesLote& AModel) {
    TReturnError result = TReturnError::New();
    if (AModel.FCondecretosLote.empty())
        result.add(nullptr, "undefined", "É necessário os itens da alteração em lote dos decretos.");
    // Does not stop at the first bad decree, so one answer covers the whole batch. The date is
    // tested for presence only; its text is not parsed here.
    for (const auto& decree : AModel.FCondecretosLote) {
        if (decree->Fid < 1)
            result.add(nullptr, "id", "O campo id está em branco.");
        if (TAscii::Trim(decree->Fdata_publicacao).empty())
            result.add(nullptr, "dataPublicacao", "O campo Data de publicação está em branco.");
        if (TAscii::Trim(decree->Fveic_comunicacao).empty())
            result.add(nullptr, "veicComunicacao",
                       "O campo veículo de comunicação está em branco.");
    }
    // One error in any decree makes the status false for the batch as a whole.
    result.status = result.errorCount() == 0;
    return result;
}
