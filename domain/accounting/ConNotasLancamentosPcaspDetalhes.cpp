/*
 * Builds the full answer for one journal note: the note, its lines, and for each line the
 * descriptions of what it names. The note comes from the request's query and its lines from the
 * note's ID; both pass through JSON to become their detail types. An ordered table of lookups then
 * runs over every line, each entry deciding from the line's current fields whether it applies,
 * which keys it sends and what it fills in. The line is the only state the entries share, and
 * earlier ones set fields that later ones test, so their order is part of the logic. A lookup that
 * finds nothing does not stop the detail.
 */
#include "domain/accounting/ConNotasLancamentosPcaspDetalhes.hpp"

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "domain/accounting/CommitmentCalls.hpp"
#include "domain/accounting/ConNotasLancamentosPcaspDAO.hpp"
#include "domain/accounting/ConNotasLancamentosPcaspDetDAO.hpp"
#include "domain/accounting/ContractCalls.hpp"
#include "domain/accounting/TreasuryCalls.hpp"
#include "domain/budget/ConDecretosDAO.hpp"
#include "domain/budget/TboDespesaDAO.hpp"
#include "domain/budget/TboOrgaoDAO.hpp"
#include "domain/budget/TboReceitaDAO.hpp"
#include "domain/creditors/ConCredorDAO.hpp"
#include "domain/registers/Con_tipo_conta_extraDAO.hpp"
#include "domain/registers/LeiDAO.hpp"
#include "domain/registers/Plano_contaspcaspDAO.hpp"
#include "domain/registries/AplicUgDAO.hpp"
#include "domain/registries/FonterecursosDAO.hpp"
#include "domain/registries/FonterecursosStnDAO.hpp"
#include "domain/registries/LookupPattern.hpp"
#include "domain/registries/TboFuncionalDAO.hpp"
#include "domain/registries/TiContacorrenteDAO.hpp"
#include "domain/registries/TiModalidadeBaixaDividaDAO.hpp"
#include "domain/registries/TiOperacaoReceitaDAO.hpp"
#include "domain/registries/TiTipoMovimentacaoFinanceiraDAO.hpp"
#include "framework/Ascii.hpp"
#include "server/http/HorseRequest.hpp"

namespace ConNotasLancamentosPcaspDetalhesDetail {

using TLinha = TConNotasLancamentosPcaspDetsDetalhe;

constexpr const char* kNaoLocalizada = "Nota de lançamento não localizada.";
// Not an error message: it is put into the line's commitment history when the restos commitment
// cannot be found.
constexpr const char* kEmpenhoInexistente = "EMPENHO INEXISTENTE NA INSCRIÇÃO DE RESTOS";

std::string Text(int AValue) { return std::to_string(AValue); }
// Text made only of blanks counts as empty, so a padded column does not set off a lookup.
bool Filled(const std::string& AText) { return !TAscii::Trim(AText).empty(); }

// The first row of a lookup's list, or nullptr.
template <typename TList>
auto First(const TList& AList) {
    using TRow = typename std::decay_t<decltype(AList->Items.front())>;
    // Covers both a null list and an empty one, and the callers test the result before using it.
    // The row is returned by value because the list is usually a temporary that ends with the
    // calling expression.
    return AList && !AList->Items.empty() ? AList->Items.front() : TRow{};
}

// Overwrites the line's own references with those of its commitment, without checking whether
// either side is filled. The creditor, appropriation, contract, agreement and public work looked
// up further down are therefore the commitment's, which is why both commitment steps come before
// those lookups.
void CopiaEmpenho(TLinha& L, const TCommitmentCalls::TEmpenhoResumo& E) {
    L.Fcre_codigo = E.cre_codigo;
    L.Fdes_codreduzido = E.des_codreduzido;
    L.Fid_contrato = E.id_contrato;
    L.Fobra_ano = E.obra_ano;
    L.Fobra_numero = E.obra_numero;
    L.Fcont_numero = E.cod_contrato;
    L.Fcont_ano = E.ano_contrato;
    L.Fconv_numero = E.emp_proc_num;
    L.Fconv_ano = E.emp_proc_ano;
}

// One lookup of a line: when it applies, the query keys it reads and the fields it fills.
struct TLookupStep {
    // Evaluated right before the step would run, not in advance, so it sees whatever the earlier
    // steps changed on the line.
    std::function<bool(const TLinha&)> When;
    std::function<TQueryDict(const TLinha&)> Keys;
    // The keys arrive as a separate dictionary and act as the lookup's filter, while the request
    // goes along beside them. Fields are assigned only when a row was found, otherwise they keep
    // what the line had.
    std::function<void(TLinha&, THorseRequest&, const TQueryDict&, IConnection&)> Fill;
};

// The table is built on the first call and shared by all later ones. Its functions capture
// nothing, so everything about a request has to come in through their arguments. A new step
// belongs after those that set the fields it reads.
const std::vector<TLookupStep>& Steps() {
    static const std::vector<TLookupStep> steps = {
        // 1 the current-account type from the PCASP chart
        {[](const TLinha& L) { return L.Ftipo_cod_contacorrente < 1; },
         [](const TLinha& L) {
             return TQueryDict{{"etceCodigo", L.Fetce_codigo}};
         },
         [](TLinha& L, THorseRequest& R, const TQueryDict& K, IConnection& C) {
             // Runs only for lines stored without a type; a type of 1 or more on the line wins
             // over the chart's.
             if (auto a = First(TPlanoContasPcaspDAO(C).getPlanoContasPcasp(R, K))) {
                 L.Ftipo_cod_contacorrente = a->Ftipo_cod_contacorrente;
                 // An account marked "X" has two types, and the line's tipo_calc_financeiro
                 // chooses: "F" takes the one ending in f, anything else, blank included, the one
                 // ending in p.
                 if (TAscii::Trim(a->Ftipo_calc_finan_mista) == "X")
                     L.Ftipo_cod_contacorrente = TAscii::Trim(L.Ftipo_calc_financeiro) == "F"
                                                     ? a->Ftipo_cod_contacorrentef
                                                     : a->Ftipo_cod_contacorrentep;
                 // Brings a null or negative type to a plain 0, so that the next step sends "0" as
                 // its key.
                 if (L.Ftipo_cod_contacorrente < 1)
                     L.Ftipo_cod_contacorrente = 0;
             }
         }},
        // 2 the attribute rows of the type
        {[](const TLinha&) { return true; },
         [](const TLinha& L) {
             // Depends on the step before it, which may just have set the type. The account goes
             // along as a second key.
             return TQueryDict{{"idConta", Text(L.Ftipo_cod_contacorrente)},
                               {"etceCodigo", L.Fetce_codigo}};
         },
         [](TLinha& L, THorseRequest& R, const TQueryDict& K, IConnection& C) {
             // Rows are appended, not replaced. The list starts empty because reading a line from
             // JSON skips "contaCorrente"; running the step twice on one line would double its
             // rows.
             if (auto rows = TTiContacorrenteDAO(C).getTiContaCorrente(R, K))
                 for (const auto& row : rows->Items) L.FContaCorrente.push_back(row);
         }},
        // 3 the commitment
        {[](const TLinha& L) { return L.Femp_n_empenho >= 0 && L.Femp_n_empenho_resto < 1; },
         [](const TLinha& L) {
             // A restos number of 1 or more rules this step out, so a line with commitment 120 and
             // restos 45 does not have its references replaced by either commitment step.
             return TQueryDict{{"empNEmpenho", Text(L.Femp_n_empenho)}};
         },
         [](TLinha& L, THorseRequest& R, const TQueryDict& K, IConnection& C) {
             if (const auto e = TCommitmentCalls::Empenho(R, K, C)) {
                 L.Femp_historico = e->emp_historico;
                 CopiaEmpenho(L, *e);
             }
         }},
        // 4 the restos commitment
        {[](const TLinha& L) { return L.Femp_n_empenho_resto >= 0 && L.Femp_n_empenho < 1; },
         [](const TLinha& L) {
             // The restos commitment is asked for with its year as well, unlike the ordinary one
             // above, which is found by number alone.
             return TQueryDict{{"empNEmpenho", Text(L.Femp_n_empenho_resto)},
                               {"empAno", Text(L.Femp_ano)}};
         },
         [](TLinha& L, THorseRequest& R, const TQueryDict& K, IConnection& C) {
             if (const auto e = TCommitmentCalls::EmpenhoRestos(R, K, C)) {
                 // The history goes to a member of its own, so the answer shows which kind of
                 // commitment it describes.
                 L.Femp_historico_restos = e->emp_historico;
                 CopiaEmpenho(L, *e);
             } else {
                 // Here a missing commitment is made visible in the answer, whereas the ordinary
                 // step passes over it silently. The line's own references stay as stored, and the
                 // later steps work with those.
                 L.Femp_historico = kEmpenhoInexistente;
             }
         }},
        // 5 revenue
        {[](const TLinha& L) { return L.Freo_codreduzido > 0; },
         [](const TLinha& L) {
             // The reduced code is the only key, and the test above keeps null and zero codes from
             // being sent.
             return TQueryDict{{"reoCodreduzido", Text(L.Freo_codreduzido)}};
         },
         [](TLinha& L, THorseRequest& R, const TQueryDict& K, IConnection& C) {
             if (auto r = First(TTboReceitaDAO(C).getTboReceita(R, K))) {
                 L.Frubrica = r->Frubrica;
                 L.Freo_descricao = r->Freo_descricao;
             }
         }},
        // 6 creditor
        {[](const TLinha& L) { return L.Fcre_codigo > 0; },
         [](const TLinha& L) {
             // The creditor may be the one the commitment just supplied rather than the one stored
             // on the line.
             return TQueryDict{{"creCodigo", Text(L.Fcre_codigo)}};
         },
         [](TLinha& L, THorseRequest& R, const TQueryDict& K, IConnection& C) {
             if (auto c = First(TConCredorDAO(C).getCredor(R, K)))
                 L.Fcre_nome = c->Fcre_nome;
         }},
        // 7 appropriation
        {[](const TLinha& L) { return L.Fdes_codreduzido > 0; },
         [](const TLinha& L) {
             // Like the creditor, this code may have been replaced by the commitment's, and the
             // description follows the replacement.
             return TQueryDict{{"desCodreduzido", Text(L.Fdes_codreduzido)}};
         },
         [](TLinha& L, THorseRequest& R, const TQueryDict& K, IConnection& C) {
             if (auto d = First(TTboDespesaDAO(C).getTboDespesa(R, K))) {
                 L.Fdotacao = d->Fdotacao;
                 L.Fdes_caracterizacao = d->Fdes_caracterizacao;
             }
         }},
        // 8 programme of work
        {[](const TLinha& L) { return Filled(L.Fprograma_trabalho); },
         [](const TLinha& L) {
             return TQueryDict{{"acCodigo", L.Fprograma_trabalho}};
         },
         [](TLinha& L, THorseRequest& R, const TQueryDict& K, IConnection& C) {
             if (auto f = First(TTboFuncionalDAO(C).getTboFuncional(R, K)))
                 L.Ffunc_descricao = f->Ffunc_descricao;
         }},
        // 9 contract (its creditor's name overrides the creditor's own)
        {[](const TLinha& L) { return Filled(L.Fcont_numero); },
         [](const TLinha& L) {
             // Number and year go together as the key; only the number is tested, so the year is
             // sent as it stands.
             return TQueryDict{{"contNumero", L.Fcont_numero}, {"contAno", Text(L.Fcont_ano)}};
         },
         [](TLinha& L, THorseRequest& R, const TQueryDict& K, IConnection& C) {
             if (const auto c = TContractCalls::Contrato(R, K, C)) {
                 L.Fdescricao_contrato = c->descricao_contrato;
                 // Has to come after the creditor step, which would otherwise put its own name
                 // back over the contract's.
                 L.Fcre_nome = c->cre_nome;
             }
         }},
        // 10 management unit
        {[](const TLinha& L) { return Filled(L.Fcodigo_ug); },
         [](const TLinha& L) {
             return TQueryDict{{"codigoTce", L.Fcodigo_ug}};
         },
         [](TLinha& L, THorseRequest& R, const TQueryDict& K, IConnection& C) {
             if (auto u = First(TAplicUgDAO(C).getUnidadeGestora(R, K)))
                 L.Fentidade = u->Fentidade;
         }},
        // 11 the agreement's contract: its description is the agreement's object
        {[](const TLinha& L) { return Filled(L.Fconv_numero); },
         [](const TLinha& L) {
             // Uses the same contract call as step 9, but with the agreement's number and year as
             // keys.
             return TQueryDict{{"convNumero", L.Fconv_numero}, {"convAno", Text(L.Fconv_ano)}};
         },
         [](TLinha& L, THorseRequest& R, const TQueryDict& K, IConnection& C) {
             // Only the description is taken, so the creditor's name set earlier is not disturbed
             // by this second contract.
             if (const auto c = TContractCalls::Contrato(R, K, C))
                 L.Fconv_objetivo = c->descricao_contrato;
         }},
        // 12 bank account
        {[](const TLinha& L) { return L.Fcoc_codigo >= 0 && L.Fdesobriga_cocconta < 1; },
         [](const TLinha& L) {
             // Code 0 is accepted as an account here, while negative values, which stand for none,
             // are not. A desobriga_cocconta of 1 or more switches the lookup off even when the
             // line has an account.
             return TQueryDict{{"cocCodigo", Text(L.Fcoc_codigo)}};
         },
         [](TLinha& L, THorseRequest& R, const TQueryDict& K, IConnection& C) {
             if (const auto d = TTreasuryCalls::DescricaoContaBancaria(R, K, C))
                 L.Fcoc_descricao = *d;
         }},
        // 13 equity account type
        {[](const TLinha& L) { return L.Ftce_codigo > 0 && L.Fdesobrigatcecod < 1; },
         [](const TLinha& L) {
             // Follows the bank account's pattern with its own switch, desobrigatcecod, but asks
             // for a code above 0.
             return TQueryDict{{"tceCodigo", Text(L.Ftce_codigo)}};
         },
         [](TLinha& L, THorseRequest& R, const TQueryDict& K, IConnection& C) {
             if (auto t = First(TConTipoContaExtraDAO(C).getConTipoContaExtra(R, K)))
                 L.Ftce_descricao = t->Ftce_descricao;
         }},
        // 14 organ
        {[](const TLinha& L) { return L.Fid_orgao > 0; },
         [](const TLinha& L) {
             return TQueryDict{{"id", Text(L.Fid_orgao)}};
         },
         [](TLinha& L, THorseRequest& R, const TQueryDict& K, IConnection& C) {
             if (auto o = First(TTboOrgaoDAO(C).getTboOrgaoDAO(R, K))) {
                 L.Fid_orgao = o->Fid;
                 // The organ's code is refreshed from the row found by ID, so the answer shows the
                 // registry's code even if the line held a different one.
                 L.Forg_codigo = o->Forg_codigo;
                 // With organ "02", unit "01" and description "Saúde" this gives "02.01", and the
                 // next line gives "02.Saúde", without the unit.
                 L.Forgaounidade = o->Forg_orgao + "." + o->Forg_unidade;
                 L.Forg_descricao = o->Forg_orgao + "." + o->Forg_descricao;
             }
         }},
        // 15 law
        {[](const TLinha& L) { return L.Flei_numero > 0 && L.Flei_ano > 0; },
         [](const TLinha& L) {
             // Both parts must be above 0, since a law number without its year would not point to
             // one law.
             return TQueryDict{{"leiNumero", Text(L.Flei_numero)}, {"leiAno", Text(L.Flei_ano)}};
         },
         [](TLinha& L, THorseRequest& R, const TQueryDict& K, IConnection& C) {
             if (auto l = First(TLeiDAO(C).getLei(R, K)))
                 L.Flei_descricao = l->Flei_descricao;
         }},
        // 16 public work
        {[](const TLinha& L) { return L.Fobra_numero > 0; },
         [](const TLinha& L) {
             // The work's number and year may also come from the commitment, which makes this
             // another step that must stay behind steps 3 and 4.
             return TQueryDict{{"obraNumero", Text(L.Fobra_numero)},
                               {"obraAno", Text(L.Fobra_ano)}};
         },
         [](TLinha& L, THorseRequest& R, const TQueryDict& K, IConnection& C) {
             if (const auto d = TContractCalls::ObraDescricao(
                     R, {{"obraNumero", Text(L.Fobra_numero)}, {"obraAno", Text(L.Fobra_ano)}}, C))
                 L.Fobra_descricao = *d;
         }},
        // 17 revenue operation
        {[](const TLinha& L) { return L.Foperacao_receita > 0; },
         [](const TLinha& L) {
             // Goes by the operation's code, not by the id_operacaoreceita that the line also
             // carries; the two steps that follow choose the code over the ID in the same way.
             return TQueryDict{{"codigo", Text(L.Foperacao_receita)}};
         },
         [](TLinha& L, THorseRequest& R, const TQueryDict& K, IConnection& C) {
             if (auto o = First(TTiOperacaoReceitaDAO(C).getTiOperacaoReceita(R, K)))
                 L.Ftopr_descricao = o->Ftopr_descricao;
         }},
        // 18 debt write-off modality
        {[](const TLinha& L) { return L.Fmodalidade_baixa > 0; },
         [](const TLinha& L) {
             return TQueryDict{{"codigo", Text(L.Fmodalidade_baixa)}};
         },
         [](TLinha& L, THorseRequest& R, const TQueryDict& K, IConnection& C) {
             if (auto m = First(TTiModalidadeBaixaDividaDAO(C).getTiModalidadeBaixaDivida(R, K)))
                 L.Fmbda_descricao = m->Fmbda_descricao;
         }},
        // 19 financial movement type
        {[](const TLinha& L) { return L.Fmov_financeiro > 0; },
         [](const TLinha& L) {
             return TQueryDict{{"codigo", Text(L.Fmov_financeiro)}};
         },
         [](TLinha& L, THorseRequest& R, const TQueryDict& K, IConnection& C) {
             if (auto m = First(
                     TTiTipoMovimentacaoFinanceiraDAO(C).getTiTipoMovimentacaoFinanceira(R, K))) {
                 // This member is not stored with the line, so the answer takes it from the
                 // movement type found here.
                 L.Ftmovf_codigo = m->Ftmovf_codigo;
                 L.Ftmovf_descricao = m->Ftmovf_descricao;
             }
         }},
        // 20 decree
        {[](const TLinha& L) { return L.Fdec_ndecreto > 0; },
         [](const TLinha& L) {
             // The decree is looked up by number alone, with no year among the keys.
             return TQueryDict{{"decNdecreto", Text(L.Fdec_ndecreto)}};
         },
         [](TLinha& L, THorseRequest& R, const TQueryDict& K, IConnection& C) {
             if (auto d = First(TConDecretosDAO(C).getConDecretos(R, K)))
                 L.Fdecreto_descricao = d->Fdecreto_descricao;
         }},
        // 21 funding source
        {[](const TLinha& L) { return Filled(L.Ffonte_recursos); },
         [](const TLinha& L) {
             // Splits the source the way the line's write does: "1500" gives iduso "1" and
             // codFonte "500". The parts stay text here, so a code such as "067" keeps its leading
             // zero. The step's test guarantees at least one character after trimming.
             const std::string fonte = TAscii::Trim(L.Ffonte_recursos);
             return TQueryDict{{"codFonte", fonte.size() > 1 ? fonte.substr(1, 3) : ""},
                               {"iduso", fonte.substr(0, 1)},
                               {"codDesdobramento", Text(L.Fdesdobramento_fonte)}};
         },
         [](TLinha& L, THorseRequest& R, const TQueryDict& K, IConnection& C) {
             if (auto f = First(TFonterecursosDAO(C).getTboFonterecursos(R, K))) {
                 L.Fdesc_fonte = f->Fdescricao;
                 L.Fdesc_desdobramento = f->Fdesc_desdobramento;
             }
         }},
        // 22 national-treasury breakdown of the source
        {[](const TLinha& L) { return L.Fdresp_codigo > 0; },
         [](const TLinha& L) {
             // These three values are derived when a line of 2023 or later is written. A source
             // whose code was not numeric was stored with 0 and does not get this far.
             return TQueryDict{{"drespCodigo", Text(L.Fdresp_codigo)},
                               {"drgrpCodigo", Text(L.Fdrgrp_codigo)},
                               {"destrecCodigo", L.Fdestrec_codigo}};
         },
         [](TLinha& L, THorseRequest& R, const TQueryDict& K, IConnection& C) {
             if (auto s = First(TFonterecursosStnDAO(C).getTboFonterecursosStn(R, K))) {
                 // Source and breakdown descriptions come from the same row, so they are filled
                 // together or not at all.
                 L.Fdresp_descricao = s->Fdresp_descricao;
                 L.Fdestrec_descricao = s->Fdestrec_descricao;
             }
         }},
    };
    return steps;
}

}  // namespace ConNotasLancamentosPcaspDetalhesDetail

namespace TConNotasLancamentosPcaspDetalhes {

// The request's query must select the wanted note, because only the first one listed is answered.
// Finding none raises an error, while a note without lines is a normal answer with an empty list.
std::shared_ptr<TConNotasLancamentosPcaspDetalhe> NotaDetalhada(THorseRequest& Req,
                                                                IConnection& Aconnection) {
    using namespace ConNotasLancamentosPcaspDetalhesDetail;
    auto notes = TConNotasLancamentosPcaspDAO(Aconnection).getConNotasLancamentosPcasp(Req);
    if (!notes || notes->Items.empty() || !notes->Items.front())
        throw std::runtime_error(kNaoLocalizada);
    // Going through JSON copies the stored members into the detail type without naming them one by
    // one; descriptions are still blank at this point.
    auto note = TConNotasLancamentosPcaspDetalhe::FromJson(notes->Items.front()->Marshal());
    if (!note)
        throw std::runtime_error(kNaoLocalizada);
    // The explicit filter keeps the request's query, which was meant for the note, from being
    // applied to the lines. Exercise and entity still come from the request, so the lines must
    // share them with the note.
    if (auto lines = TConNotasLancamentosPcaspDetDAO(Aconnection)
                         .getConNotasLancamentosPcaspDet(Req, {{"idNotalanc", Text(note->Fid)}}))
        for (const auto& line : lines->Items)
            if (line)
                if (auto detail = TConNotasLancamentosPcaspDetsDetalhe::FromJson(line->Marshal()))
                    note->FConNotasDet.push_back(detail);
    // Each line goes through the whole table before the next one starts, and every step that
    // applies makes at least one lookup, so the cost grows with lines times steps. An exception
    // from any lookup ends the whole detail, as nothing catches it here.
    for (const auto& line : note->FConNotasDet)
        for (const TLookupStep& step : Steps())
            if (step.When(*line))
                step.Fill(*line, Req, step.Keys(*line), Aconnection);
    return note;
}

}  // namespace TConNotasLancamentosPcaspDetalhes
