/*
 * Checks a revenue entry against the context of the request and gathers the failures as (path,
 * message) pairs. validaReceita first derives a few facts from the entry (date parts, deduction,
 * asset disposal, entity type), then compares the bank rows with the value, then runs a table of
 * rules over the same facts. It reads only what it is given, so the revenue item's derived columns
 * and the stored links must already be on the entry when it is called.
 */
#include "domain/revenue/ConLancReceitaValidation.hpp"

#include <cmath>
#include <functional>
#include <vector>

#include "framework/Ascii.hpp"
#include "framework/DateTime.hpp"
#include "framework/FirebirdLiterals.hpp"
#include "server/core/KvDadosCompetencia.hpp"

namespace ConLancReceitaValidationDetail {

// One rule: when Fails holds, the pair (path of Field on the entry, Message) is added.
struct TRule {
    // Evaluated only when the table is walked, while Message is built together with the table,
    // whether the rule fails or not.
    std::function<bool()> Fails;
    const char* Field;
    std::string Message;
};

// Text made up only of spaces counts as blank, unlike the plain empty() used by some of the rules.
bool Blank(const std::string& AText) {
    return TAscii::Trim(AText).empty();
}

// An amount cut (not rounded) to cents, as a whole number of cents.
long long Cents(double AValue) {
    // The cut value times 100 can fall just beside a whole number: 0.29 * 100 gives
    // 28.999999999999996 in a double. llround brings it to 29, where a plain conversion to integer
    // would give 28.
    return std::llround(TLibFunctions::TotalSemArredondar(AValue, 2) * 100);
}

// A revenue code given as null, or none at all: no revenue item.
bool NoCode(int AValue) {
    // The null marker is tested by itself, so the answer does not depend on its sign.
    return AValue == kNullInt || AValue <= 0;
}

}  // namespace ConLancReceitaValidationDetail

// Adds the bank-row pair first, if there is one, then the pairs of the failed rules in table
// order. The entry is not changed.
TReturnError TConLancReceitaValidation::validaReceita(const TConLancReceitasDetalhe& AEntry,
                                                      const TKvDadosCompetencia& ADados,
                                                      const std::string& AEntAbrev, TMode AMode) {
    using namespace ConLancReceitaValidationDetail;
    TReturnError result = TReturnError::New();
    try {
        const TConLancReceitasDetalhe& e = AEntry;
        int year = 0, month = 0;
        // Without a readable date, year and month stay 0, so the exercise and month rules refuse
        // the entry for a real exercise and month. A blank date therefore gives those two messages
        // besides its own.
        if (const auto date = TryStrToDate(TAscii::Trim(e.Frec_data))) {
            const auto parts = date->Decode();
            year = parts.Year;
            month = parts.Month;
        }
        // A code starting with '9' is a deduction, whose value must be negative; for other codes a
        // negative value is refused. An empty code is tested first because front() needs at least
        // one character.
        const bool deducao = !e.Frubrica.empty() && e.Frubrica.front() == '9';
        // Blank and "O" both mean that the disposal fields are not asked for.
        const bool alienacao = !Blank(e.Ftipo_alienacao_bens) && e.Ftipo_alienacao_bens != "O";
        const bool rpps = TAscii::Trim(AEntAbrev) == "RPPS";
        const bool retencao = AMode == TMode::Retencao;

        // The bank rows must bring in the entry's value (path: the last row's field).
        const TConCcLancamentos* last = nullptr;
        // Null rows are skipped, and last stays null when no row is present. That is how an entry
        // without bank rows is recognised below.
        double sum = 0;
        for (const auto& row : e.FreceitaFinanceiro)
            if (row) {
                sum += row->Fccl_valor;
                last = row.get();
            }
        // Signs are ignored: a deduction of -50.00 agrees with bank rows adding up to 50.00.
        // Comparing whole cents keeps the tiny errors of adding doubles from mattering in most
        // sums. On the screen an entry without rows sums to 0, so a value of 100.00 fails here.
        if (!(retencao && last == nullptr) &&
            std::llabs(Cents(sum)) != std::llabs(Cents(e.Frec_valor))) {
            const char* message =
                "O valor da receita deve ser igual ao valor dos dados Financeiros.";
            // The pair points at the last bank row; with no row there is no object to locate, so
            // the field name goes in alone.
            if (last)
                result.add(last, "ccl_valor", message);
            else
                result.add(nullptr, "ccl_valor", message);
        }

        // The order of the table is the order of the messages. The rules capture locals by
        // reference, so the table must not outlive this block. Several can fail for one cause: a
        // deduction with value 0 breaks both the missing-value rule and the negative-value rule,
        // and a missing revenue item gives the same text for id_receita and reo_codigo. MonthName
        // is called even when month is 0.
        const std::vector<TRule> rules = {
            {[&] { return !Blank(e.Fprotocolo); }, "protocolo",
             "Esta receita não pode ser alterada, pois a competência já foi protocolada."},
            {[&] { return e.Fcdlote > 0; }, "",
             "Esta receita não pode ser alterada, pois o lançamento foi feito via importação de "
             "Lotes do Vexor."},
            {[&] { return e.Fmov_investimento > 0; }, "mov_investimento",
             "Esta receita não pode ser alterada, pois o lançamento está vinculado resgate do "
             "investimento."},
            {[&] { return !retencao && e.Fop_numero > 0; }, "op_numero",
             "Esta receita não pode ser alterada, pois o lançamento está vinculado a uma "
             "retenção."},
            {[&] { return e.Fmov_contrib_rpps > 0; }, "mov_contrib_rpps",
             "Esta receita não pode ser alterada, pois o lançamento está vinculado ao pagamento "
             "de contribuição."},
            {[&] { return NoCode(e.Fid_receita); }, "id_receita",
             "O Campo Código da Receita não pode ficar em branco."},
            {[&] { return NoCode(e.Freo_codigo); }, "reo_codigo",
             "O Campo Código da Receita não pode ficar em branco."},
            {[&] { return Blank(e.Frec_data); }, "rec_data",
             "O Campo Data da Receita não pode ficar em branco."},
            {[&] { return e.Frec_valor == 0; }, "rec_valor",
             "O valor da receita não foi informado."},
            {[&] { return !deducao && e.Frec_valor < 0; }, "rubrica",
             "O valor da receita não pode ser negativo para essa Rubrica."},
            {[&] { return deducao && !(e.Frec_valor < 0); }, "rubrica",
             "O valor da receita de dedução deve ser negativo para essa Rubrica."},
            {[&] { return !e.Fproc_num.empty() && e.Fconv_dataassinatura.empty(); }, "proc_num",
             "É necessário informar um convênio válido."},
            {[&] { return !e.Fproc_num.empty() && e.Fproc_ano <= 1900; }, "proc_num",
             "É necessário informar um convênio válido."},
            {[&] { return Blank(e.Frec_historico); }, "rec_historico",
             "O Campo Histórico não pode ficar em branco."},
            {[&] { return year != ADados.exercicio; }, "exe_ano",
             "Você está tentando lançar uma Receita com a data fora do exercício selecionado. "
             "Não é permitido o lançamento de uma Receita fora do exercício selecionado no "
             "momento."},
            {[&] { return month != ADados.competencia; }, "",
             std::string("Atenção! você está tentando lançar uma Receita com a data no mês de ") +
                 MonthName(month) +
                 " Não é permitido o lançamento de uma Receita fora do mês selecionado no "
                 "momento."},
            {[&] { return e.Frubrica.empty(); }, "rubrica",
             " A Receita selecionada Não pertence a uma conta de receita válida.Verifique se "
             "existe uma conta com este código, se existir verifique se ela foi cadastrada como "
             "analítica."},
            // Only an analytic item takes entries: the budget's forecast is posted for those.
            {[&] { return !e.Frubrica.empty() && TAscii::Trim(e.Freo_anal) != "S"; }, "id_receita",
             "A receita " + TAscii::Trim(e.Frubrica) + " (" + TAscii::Trim(e.Fdescricao) +
                 ") é sintética: lance a receita numa rubrica analítica (campo reoAnal \"S\")."},
            {[&] { return alienacao && e.Ftce_codigo <= 0 && ADados.exercicio < 2014; },
             "tce_codigo", "Atenção! O campo Conta Patrimonial não pode ficar em branco."},
            {[&] {
                 // Overlaps with the rule before it: type "I" in 2013 with no account code and no
                 // description gives both messages, while from 2014 on neither applies. With a
                 // description present only the earlier one is added.
                 return (e.Ftipo_alienacao_bens == "I" || e.Ftipo_alienacao_bens == "M") &&
                        e.Ftce_codigo <= 0 && e.Ftce_descricao.empty() && ADados.exercicio < 2014;
             },
             "tce_codigo",
             "Atenção! A conta patrimonial informada não é válida para a Receita "
             "Selecionada.Verifique se existe uma conta com este código, se existir verifique se "
             "ela foi cadastrada como analítica."},
            {[&] { return alienacao && e.Ftipo_alienacao.empty(); }, "tipo_alienacao",
             "Atenção! O campo Tipo Alienação não pode ficar em branco."},
            {[&] { return alienacao && e.Ftipo_bens.empty(); }, "tipo_bens",
             "Atenção! O campo Tipo Bens não pode ficar em branco."},
            {[&] {
                 // Both the debt's code and its reference year are needed: code 15 with year 0 is
                 // still refused.
                 return e.Freceita_divida == "S" && (e.Fdat_codigo <= 0 || e.Fano_referencia <= 0);
             },
             "dat_codigo",
             "Atenção! É obrigatório o preenchimento dos Dados da Dívida quando o Lançamento da "
             "Receita for referente a Dívida Ativa."},
            {[&] { return rpps && e.Frec_prev_orig_recurso <= 0; }, "rec_prev_orig_recurso",
             "Quando a Entidade for do tipo RPPS. O campo Entidade da Origem do Recurso é "
             "obrigatório."},
            {[&] { return rpps && e.Frec_prev_ug.empty(); }, "rec_prev_ug",
             "Quando a Entidade for do tipo RPPS.  O campo Tipo do Recurso é obrigatório."},
            {[&] { return rpps && e.Frec_prev_tipo_ug <= 0; }, "rec_prev_tipo_ug",
             "Quando a Entidade for do tipo RPPS. O campo Tipo da Entidade da Origem do Recurso "
             "é obrigatório."}};
        // No stop at the first failure, so the user sees all the problems at once. The entry's
        // address goes with the field name so that the path can be worked out.
        for (const TRule& rule : rules)
            if (rule.Fails())
                result.add(&e, rule.Field, rule.Message);
        // Counts the bank-row pair too, not just the failures of the table.
        result.status = result.errorCount() == 0;
    } catch (const std::exception& ex) {
        // Starting afresh drops the pairs gathered so far, so a failure inside the check is
        // reported alone and cannot pass as a valid entry.
        result = TReturnError::New();
        result.status = false;
        result.add(nullptr, "undefined", ex.what());
    }
    return result;
}
