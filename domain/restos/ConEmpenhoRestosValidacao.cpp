#include "domain/restos/ConEmpenhoRestosValidacao.hpp"

// The rules a restos commitment must meet before it is saved.
#include <algorithm>
#include <string>
#include <vector>

#include "domain/accounting/LibValida.hpp"
#include "domain/creditors/ConCredorDAO.hpp"
#include "domain/document_flow/DocumentFlow.hpp"
#include "domain/document_flow/Reads.hpp"
#include "domain/document_flow/Rules.hpp"
#include "domain/entities/ConConfiguracoesDAO.hpp"
#include "domain/registries/ConCredorPeriodoInativoDAO.hpp"
#include "domain/restos/ConEmpenhoRestosController.hpp"
#include "domain/restos/ConEmpenhoRestosDAO.hpp"
#include "framework/Ascii.hpp"
#include "framework/ClientData.hpp"
#include "framework/DateTime.hpp"
#include "server/core/KvDadosCompetencia.hpp"
#include "server/http/HorseRequest.hpp"

namespace ConEmpenhoRestosValidacaoDetail {

using TAscii::Trim;
using TDocumentFlow::Cut;
using TDocumentFlow::First;

const std::string kCategoria39 = "3|3|90";

// The elements a commitment of miscellaneous vouchers may use, and the sub-elements that open
// elements 39 and 36 to them.
const std::vector<std::string> kElementosDiversos = {"05", "09", "13", "18", "31", "41",
                                                     "43", "47", "48", "61", "71"};
const std::vector<std::string> kSubElementos39 = {"50", "69", "96", "99"};
const std::vector<std::string> kSubElementos36 = {"96", "99"};
// The elements that need an invoice, a receipt or miscellaneous vouchers.
const std::vector<std::string> kElementosDocumento = {"30", "32", "35", "36", "37",
                                                      "38", "39", "51", "52", "62"};

const std::string kMensagemDiversos =
    "A dotação selecionada não pode ser usada como Comprovantes Diversos. Para esta opção "
    "somente será permitido Dotações com os Elementos 05, 09, 13, 18, 31, 43, 47, 48, 41, 61, "
    "71,93. Elemento 39 quando o sub-elemento for 50,69,96 ou 99. Elemento 36 quando o "
    "sub-elemento for 96, 99. ";

// Kinds of expense document (empRef).
constexpr int kAdiantamento = 1;
constexpr int kBilhete = 2;
constexpr int kDiaria = 3;
constexpr int kFolha = 4;
constexpr int kReciboServidor = 5;
constexpr int kReciboEventual = 6;
constexpr int kRescisao = 7;
constexpr int kNotaFiscal = 8;
constexpr int kDiversos = 9;

template <class T>
bool In(const T& AValue, const std::vector<T>& AList) {
    return std::find(AList.begin(), AList.end(), AValue) != AList.end();
}

// What is wrong with the commitment's kind of expense document AEmpRef for the element,
// sub-element and category, group and modality of its appropriation; empty when nothing.
std::string validaReferente(int AEmpRef, const std::string& AElemento,
                            const std::string& ASubElemento, const std::string& ACategoria,
                            const std::string& AGrupo, const std::string& AModalidade) {
    const std::string e = Trim(AElemento);
    const std::string s = Trim(ASubElemento).empty() ? "00" : Trim(ASubElemento);
    const bool categoria39 = Trim(ACategoria) + "|" + Trim(AGrupo) + "|" + Trim(AModalidade) ==
                             kCategoria39;
    if (AEmpRef == kDiversos) {
        const bool accepted = In(e, kElementosDiversos) || (e == "39" && In(s, kSubElementos39)) ||
                              (e == "36" && In(s, kSubElementos36)) || (e == "93" && categoria39);
        return accepted ? std::string() : kMensagemDiversos;
    }
    if (e == "11")
        return In(AEmpRef, {kFolha, kRescisao})
                   ? std::string()
                   : "Para a dotação Vencimentos e Vantagens Fixas - Pessoal Civil o campo empenho "
                     "referente tem que ser Folha de Pagamento ou Rescisão. ";
    if (e == "14")
        return AEmpRef == kDiaria ? std::string()
                                  : "Para a dotação Diárias - Civil o campo empenho referente tem "
                                    "que ser Diária";
    // Bank fees of element 39.
    if (categoria39 && e == "39" && AEmpRef == 0)
        return {};
    if (!In(e, kElementosDocumento))
        return {};
    if (In(AEmpRef, {kReciboServidor, kReciboEventual, kNotaFiscal}) ||
        (e == "30" && AEmpRef == kBilhete) ||
        (In(e, {"30", "36", "39"}) && AEmpRef == kAdiantamento))
        return {};
    std::string kinds = e == "30" ? " um Adiantamento, Bilhete de Passagem, Nota Fiscal, Recibo ou "
                                    "Comprovantes Diversos"
                        : e == "36" || e == "39"
                            ? " um Adiantamento,Nota Fiscal, Recibo ou Comprovantes Diversos"
                            : " uma Nota Fiscal, Recibo ou Comprovantes Diversos";
    if (categoria39 && e == "39")
        kinds = " Tarifa Bancária" + kinds;
    return "De acordo com a Dotação escolhida " + kinds;
}

}  // namespace ConEmpenhoRestosValidacaoDetail

void TConEmpenhoRestosValidacao::validaEmpenhoRestos(TConEmpenhoRestosDetalhe& AModel,
                                                      TReturnError& AErrors,
                                                      TDocumentFlow::TRun& ARun) {
    using namespace ConEmpenhoRestosValidacaoDetail;
    TConEmpenhoRestosDetalhe& m = AModel;
    THorseRequest& Req = ARun.Req;
    IConnection& c = ARun.Connection;
    // A date that is none ends the checks with its message alone, as any failure does.
    TDocumentFlow::CheckRules(AErrors, "", [&](const auto& add) {
        const TKvDadosCompetencia dados = ContextOf(Req);
        const std::string data = Trim(m.Femp_data);
        const int ano = data.empty() ? 0 : StrToDateOnly(data).Decode().Year;
        if (Trim(m.Fdes_subelemento).empty())
            add("desSubelemento", "O campo SubElemento está em branco.");
        if (!TLibValida::verifica_protocolo("CON_NCGERACAO_LIVROS",
                                            " AND ENT_CODIGO=" + std::to_string(m.Fent_codigo) +
                                                " AND  mes = 0  " +
                                                " AND EXE_ANO = " + std::to_string(m.Fexe_ano),
                                            "", c))
            add("protocolo", "Não é possível realizar esta operação, pois o registro já foi "
                             "protocolado no TCE. ");
        const auto settings = TConConfiguracoesDAO(c).getconfiguracao(Req);
        std::shared_ptr<TConCredor> creditor;
        if (m.Fcre_codigo > 0) {
            creditor = First(
                TConCredorDAO(c).getCredor(Req, {{"creCodigo", std::to_string(m.Fcre_codigo)}}));
        }
        // A number and year are carried once into an exercise: an insert never takes the
        // place of a stored commitment, nor does a change take another's number.
        const int holder = TConEmpenhoRestosDAO(c).IdByNumero(m.Femp_n_empenho, m.Femp_ano, Req);
        if (holder > 0 && (ARun.Action == TTipoAcaoGravar::tpPost || holder != m.Fid))
            add("empNEmpenho",
                "Já existe um empenho de restos com este número e ano neste exercício.");
        if (m.Fcre_codigo == kNullInt)
            add("creCodigo", "O campo Credor está em branco.");
        const std::string c1 = Trim(m.Fdes_c1), c2 = Trim(m.Fdes_c2), c3 = Trim(m.Fdes_c3),
                          c4 = Trim(m.Fdes_c4);
        if (const std::string referente =
                validaReferente(m.Femp_ref, c4, m.Fdes_subelemento, c1, c2, c3);
            !referente.empty())
            add("empRef", referente);
        if ((c4 == "71" || c4 == "72") && m.Fid_contrato < 1)
            add("idContrato", "O Contrato torna-se obrigatório quando o Elemento de Despesa é "
                              "igual a 71 ou 72.");
        const std::string natureza = c1 + c2 + c3 + c4;
        const std::string pessoa = creditor ? Trim(creditor->Fcre_pessoa) : std::string();
        if (creditor && creditor->Fcre_portecredor < 0 && TLibFunctions::getVersaoEstado() == "MS")
            add("creCodigo", "Favor preencher o campo PORTE DO CREDOR no Cadastro de Credor, "
                             "conforme exigência do TCE-MS.");
        if (creditor && natureza == "339036" && pessoa != "F" && m.Femp_sup_fundos == 0)
            add("creCodigo", "Para esta Dotação é necessário que o Credor seja uma Pessoa Física.");
        if (creditor && natureza == "339039" && pessoa == "F" && m.Femp_sup_fundos == 0 &&
            m.Femp_ref != kDiversos)
            add("creCodigo",
                "Para esta Dotação é necessário que o Credor seja uma Pessoa Jurídica.");
        if (m.Femp_tipo_empenho < 0)
            add("empTipoEmpenho", "O campo Tipo do Empenho está em branco. Por favor, preencha.");
        if (!(m.Femp_ano < dados.exercicio))
            add("empAno", "O ano do Restos a Pagar deve ser inferior ao Exercício atual.");
        if (!data.empty() && ano != m.Femp_ano)
            add("empData", "Está tentando lançar um resto em uma data fora do ano do empenho.");
        const std::string orgao = Trim(m.Fdes_orgao), unidade = Trim(m.Fdes_unidade),
                          funcao = Trim(m.Fdes_funcao), subfuncao = Trim(m.Fdes_subfuncao),
                          programa = Trim(m.Fdes_programa), projat = Trim(m.Fdes_projat);
        const std::vector<std::string> dotacao = {orgao,    unidade, funcao, subfuncao,
                                                  programa, projat,  c1,     c2,
                                                  c3,       c4,      Trim(m.Fdes_c5),
                                                  Trim(m.Fdes_c6)};
        if (std::any_of(dotacao.begin(), dotacao.end(),
                        [](const std::string& A) { return A.empty(); }))
            add("desOrgao", "O campo Dotação está em branco. Por favor, preencha.");
        if (orgao == "00" || unidade == "000" || funcao == "00" || subfuncao == "000" ||
            programa == "0000" || projat == "0000" || c1 == "0" || c2 == "0" || c3 == "00" ||
            c4 == "00")
            add("desOrgao", "O campo Dotação não foi preenchido corretamente. Por favor, preencha.");
        if (orgao.size() != 2)
            add("desOrgao", "O campo Órgão deve possuir 2 dígitos. Por favor, preencha.");
        if (unidade.size() != 3)
            add("desUnidade", "O campo Unidade deve possuir 3 dígitos. Por favor, preencha.");
        if (m.Fcre_codigo < 1)
            add("creCodigo", "O campo Credor está em branco. Por favor, preencha.");
        if (Trim(m.Ffonte_recursos).empty())
            add("fonteRecursos", "O campo Fonte de Recursos está em branco. Por favor, preencha.");
        if (m.Ftdesp_codigo < 1)
            add("tdespCodigo", "O campo Tipo de Despesa está em branco. Por favor, preencha.");
        if (!(m.Femp_valor > 0))
            add("empValor", "O campo Valor do Empenho está em branco. Por favor, preencha.");
        if (m.Fres_processado == 1 && m.Femp_liquidado == 0)
            add("empLiquidado", "O campo Valor Processado está em branco. Por favor, preencha.");
        if (m.Fres_processado == 1 && Cut(m.Femp_valor) < Cut(m.Femp_liquidado))
            add("empLiquidado", "O campo Valor Processado não pode ser maior que o valor "
                                "processado. Por favor, entre com um valor válido.");
        if (settings && Trim(settings->Fhabilitacontapatrimonial) == "S" && c1 == "4" &&
            m.Ftce_codigo < 1 && dados.exercicio > 2013)
            add("tceCodigo", "O campo Patrimônio PCASP não pode ficar em branco.");
        if (Trim(m.Femp_historico).empty())
            add("empHistorico", "O campo Histórico está em branco.");
        if (data.empty())
            add("empData", "O campo Data está em branco.");
        if (m.FempenhoRestosFonte.empty())
            add("empenhoFonte.fonte", "O campo Fonte do Empenho está em branco.");
        else if (m.FempenhoRestosFonte.front()->Fdesdobramento < 0)
            add("empenhoFonte.desdobramento", "O campo Desdobramento da Fonte está em branco.");
        if (m.Fcre_codigo > 0 && !data.empty() &&
            !TConCredorPeriodoInativoDAO(c).VerificaPeriodoInatividadeCredor(m.Fcre_codigo, data))
            add("creCodigo", "O credor selecionado encontra-se inativo.");
    });
}
