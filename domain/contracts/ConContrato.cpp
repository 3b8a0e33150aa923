/*
 * Maps a contract between its database columns, its members and JSON. One table pairs the
 * TConContrato members with their column and JSON names, and the generic model code works from it.
 * The detail adds what that table does not hold: five child arrays through ReadChildren and
 * WriteChildren, and its descriptions and totals through EachText and EachAmount, which FromJson
 * and Marshal share so that both use the same names. Both start from the base conversion and then
 * add the detail's part to its result.
 */
#include "domain/contracts/ConContrato.hpp"

#include <stdexcept>

#include "framework/AmountRange.hpp"

// Each entry ties a member to its column name and its JSON name, as Fcont_valor to cont_valor and
// contValor. Date texts are entered by Field with fstDate, which marks them as dates; the rest use
// JsonField. TConContratoDetalhe inherits this table, so its own members are not converted through
// it. A member added to TConContrato needs an entry here to take part in the conversions.
const TModelTable& TConContrato::ModelTable() {
    using T = TConContrato;
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid. C++ runs the initialization of a local static once, even when first calls coincide.
    static const TModelTable table = MakeModelTable<T>(
        "TConContrato", std::nullopt, std::nullopt,
        {
         JsonField(&T::Fano_processo_tce, "ano_processo_tce", "anoProcessoTce"),
         JsonField(&T::Fban_codigo, "ban_codigo", "banCodigo"),
         JsonField(&T::Fcdcontrato_licit, "cdcontrato_licit", "cdcontratoLicit"),
         JsonField(&T::Fcdeventocontabil, "cdeventocontabil", "cdeventocontabil"),
         JsonField(&T::Fcdlicitacao, "cdlicitacao", "cdlicitacao"),
         JsonField(&T::Fchamada_publica, "chamada_publica", "chamadaPublica"),
         JsonField(&T::Fcod_assunto, "cod_assunto", "codAssunto"),
         JsonField(&T::Fcont_advogado, "cont_advogado", "contAdvogado"),
         JsonField(&T::Fcont_causa_exigibilidade, "cont_causa_exigibilidade", "contCausaExigibilidade"),
         Field(&T::Fcont_cert_faz_data_emissao, "cont_cert_faz_data_emissao", "contCertFazDataEmissao", fstDate),
         Field(&T::Fcont_cert_faz_data_vencimento, "cont_cert_faz_data_vencimento", "contCertFazDataVencimento", fstDate),
         JsonField(&T::Fcont_cert_faz_num, "cont_cert_faz_num", "contCertFazNum"),
         Field(&T::Fcont_cert_fgts_data_emissao, "cont_cert_fgts_data_emissao", "contCertFgtsDataEmissao", fstDate),
         Field(&T::Fcont_cert_fgts_data_vencimento, "cont_cert_fgts_data_vencimento", "contCertFgtsDataVencimento", fstDate),
         JsonField(&T::Fcont_cert_fgts_num, "cont_cert_fgts_num", "contCertFgtsNum"),
         Field(&T::Fcont_cert_inss_data_emissao, "cont_cert_inss_data_emissao", "contCertInssDataEmissao", fstDate),
         Field(&T::Fcont_cert_inss_data_vencimento, "cont_cert_inss_data_vencimento", "contCertInssDataVencimento", fstDate),
         JsonField(&T::Fcont_cert_inss_num, "cont_cert_inss_num", "contCertInssNum"),
         Field(&T::Fcont_cert_sea_data_vencimento, "cont_cert_sea_data_vencimento", "contCertSeaDataVencimento", fstDate),
         JsonField(&T::Fcont_cert_sea_num, "cont_cert_sea_num", "contCertSeaNum"),
         JsonField(&T::Fcont_cod_moeda, "cont_cod_moeda", "contCodMoeda"),
         Field(&T::Fcont_data, "cont_data", "contData", fstDate),
         Field(&T::Fcont_data_homologacao, "cont_data_homologacao", "contDataHomologacao", fstDate),
         Field(&T::Fcont_data_inscricao, "cont_data_inscricao", "contDataInscricao", fstDate),
         Field(&T::Fcont_data_venc, "cont_data_venc", "contDataVenc", fstDate),
         JsonField(&T::Fcont_divida, "cont_divida", "contDivida"),
         JsonField(&T::Fcont_divida_tipo, "cont_divida_tipo", "contDividaTipo"),
         Field(&T::Fcont_doe_data_publicacao, "cont_doe_data_publicacao", "contDoeDataPublicacao", fstDate),
         JsonField(&T::Fcont_doe_numero, "cont_doe_numero", "contDoeNumero"),
         JsonField(&T::Fcont_licit_ano, "cont_licit_ano", "contLicitAno"),
         JsonField(&T::Fcont_licit_modalidade, "cont_licit_modalidade", "contLicitModalidade"),
         JsonField(&T::Fcont_licit_numero, "cont_licit_numero", "contLicitNumero"),
         JsonField(&T::Fcont_nparcelas, "cont_nparcelas", "contNparcelas"),
         JsonField(&T::Fcont_numero, "cont_numero", "contNumero"),
         JsonField(&T::Fcont_obj_contrato, "cont_obj_contrato", "contObjContrato"),
         JsonField(&T::Fcont_tipo, "cont_tipo", "contTipo"),
         JsonField(&T::Fcont_tipo_aplic, "cont_tipo_aplic", "contTipoAplic"),
         JsonField(&T::Fcont_valor, "cont_valor", "contValor"),
         JsonField(&T::Fconv_ano, "conv_ano", "convAno"),
         JsonField(&T::Fconv_numero, "conv_numero", "convNumero"),
         JsonField(&T::Fcon_licit_fundamentolegal, "con_licit_fundamentolegal", "conLicitFundamentolegal"),
         JsonField(&T::Fcon_licit_razao_escolha, "con_licit_razao_escolha", "conLicitRazaoEscolha"),
         JsonField(&T::Fcpf_representante_legal, "cpf_representante_legal", "cpfRepresentanteLegal"),
         JsonField(&T::Fcred_codigo, "cred_codigo", "credCodigo"),
         Field(&T::Fdatamod, "datamod", "datamod", fstDate),
         Field(&T::Fdata_encerramento, "data_encerramento", "dataEncerramento", fstDate),
         JsonField(&T::Fdes_codreduzido, "des_codreduzido", "desCodreduzido"),
         JsonField(&T::Fdvpb_contratotitulo, "dvpb_contratotitulo", "dvpbContratotitulo"),
         Field(&T::Fdvpb_dataprimeiraparcela, "dvpb_dataprimeiraparcela", "dvpbDataprimeiraparcela", fstDate),
         JsonField(&T::Fdvpb_numdocumento, "dvpb_numdocumento", "dvpbNumdocumento"),
         JsonField(&T::Fdvpb_numsequencial, "dvpb_numsequencial", "dvpbNumsequencial"),
         JsonField(&T::Fdvpb_seqinscricao, "dvpb_seqinscricao", "dvpbSeqinscricao"),
         JsonField(&T::Fdvpb_valorautorizadolei, "dvpb_valorautorizadolei", "dvpbValorautorizadolei"),
         JsonField(&T::Fdvpb_valorparcela, "dvpb_valorparcela", "dvpbValorparcela"),
         JsonField(&T::Fent_codigo, "ent_codigo", "entCodigo"),
         JsonField(&T::Fexe_ano, "exe_ano", "exeAno"),
         JsonField(&T::Fexe_ano_livros, "exe_ano_livros", "exeAnoLivros"),
         JsonField(&T::Fid, "id", "id"),
         JsonField(&T::Fid_convenio, "id_convenio", "idConvenio"),
         JsonField(&T::Fid_lei, "id_lei", "idLei"),
         JsonField(&T::Flei_ano, "lei_ano", "leiAno"),
         JsonField(&T::Flei_numero, "lei_numero", "leiNumero"),
         JsonField(&T::Flvr_razao_patrimonial, "lvr_razao_patrimonial", "lvrRazaoPatrimonial"),
         JsonField(&T::Fnclvr_lcto, "nclvr_lcto", "nclvrLcto"),
         JsonField(&T::Fnmarquivo, "nmarquivo", "nmarquivo"),
         JsonField(&T::Fnroprocadmcorrespondente, "nroprocadmcorrespondente", "nroprocadmcorrespondente"),
         JsonField(&T::Fnum_processo_tce, "num_processo_tce", "numProcessoTce"),
         JsonField(&T::Fpcasp_codigo, "pcasp_codigo", "pcaspCodigo"),
         JsonField(&T::Fprotocolo, "protocolo", "protocolo"),
         JsonField(&T::Fsaldo_inicial, "saldo_inicial", "saldoInicial"),
         JsonField(&T::Ftdvpb_codigo, "tdvpb_codigo", "tdvpbCodigo"),
         JsonField(&T::Ftdvpb_outro, "tdvpb_outro", "tdvpbOutro"),
         JsonField(&T::Ftit_numinicial, "tit_numinicial", "titNuminicial"),
         JsonField(&T::Fusuario, "usuario", "usuario"),
         JsonField(&T::Fcre_nome, "cre_nome", "creNome"),
         JsonField(&T::Fnr_contrato, "nr_contrato", "nrContrato"),
         JsonField(&T::Fcpf_cnpj, "cpf_cnpj", "cpfCnpj"),
         JsonField(&T::Fdescricao_contrato, "descricao_contrato", "descricaoContrato"),
         JsonField(&T::Fcfg_ativa_conta_pcasp, "cfg_ativa_conta_pcasp", "cfgAtivaContaPcasp"),
         JsonField(&T::Fcfg_valida_alteracao, "cfg_valida_alteracao", "cfgValidaAlteracao"),
         JsonField(&T::Fcfg_contrato_aditivado, "cfg_contrato_aditivado", "cfgContratoAditivado"),
         JsonField(&T::Fid_remessa, "id_remessa", "idRemessa"),
         JsonField(&T::Farq_repositorio, "arq_repositorio", "arqRepositorio"),
         JsonField(&T::Fcont_nr_esfinge, "cont_nr_esfinge", "contNrEsfinge"),
         JsonField(&T::Flicit_nr_esfinge, "licit_nr_esfinge", "licitNrEsfinge"),
         JsonField(&T::Fid_instituicao, "id_instituicao", "idInstituicao"),
         JsonField(&T::Ftipo_instituicao, "tipo_instituicao", "tipoInstituicao"),
         JsonField(&T::Fdescricao_tipo_instituicao, "descricao_tipo_instituicao", "descricaoTipoInstituicao")});
    return table;
}

namespace ConContratoDetail {

// Appends to AChildren without clearing it; FromJson passes the empty lists of a new record. An
// exception from converting one item goes up to the caller, so no partly read contract is
// returned.
template <typename TChild>
void ReadChildren(const TJson& AJson, const char* AMember,
                  std::vector<std::shared_ptr<TChild>>& AChildren) {
    const auto items = AJson.find(AMember);
    // An absent member and a null one both mean no children. The comparison with end() has to come
    // first, because the iterator is dereferenced right after it.
    if (items == AJson.end() || items->is_null())
        return;
    // An object or a text is refused rather than taken as no children, and the message names the
    // member: "O campo contItens deve ser uma lista."
    if (!items->is_array())
        throw std::invalid_argument(std::string("O campo ") + AMember + " deve ser uma lista.");
    // Null elements are skipped, so an array of a null and one object gives a single child at
    // index 0; positions in the list may therefore differ from those in the JSON.
    for (const TJson& item : *items)
        if (!item.is_null())
            AChildren.push_back(JsonToModel<TChild>(item));
}

template <typename TChild>
TJson WriteChildren(const std::vector<std::shared_ptr<TChild>>& AChildren) {
    // Starting from an array makes an empty list go out as [] and not as null. Each pointer in the
    // list must be set, since the loop dereferences it directly.
    TJson items = TJson::array();
    for (const auto& child : AChildren) items.push_back(child->Marshal());
    return items;
}

template <typename TChild>
int Add(std::vector<std::shared_ptr<TChild>>& AChildren) {
    AChildren.push_back(std::make_shared<TChild>());
    // The new child is the last one, so its index is the size less one: 0 for the first child, 2
    // for the third.
    return static_cast<int>(AChildren.size()) - 1;
}

// The detail's own members besides the arrays: JSON name and member.
template <typename F>
void EachText(TConContratoDetalhe& D, F AWork) {
    // These names serve both directions, so renaming one changes what FromJson accepts and what
    // Marshal writes together. AWork gets the member by reference, which lets FromJson assign
    // through it.
    AWork("especificacao", D.Fespecificacao);
    AWork("divDescricao", D.FdivDescricao);
    AWork("titTipoDescricao", D.FtitTipoDescricao);
    AWork("contDescricao", D.FcontDescricao);
    AWork("assunto", D.Fassunto);
    AWork("fundamentacaoLegal", D.FfundamentacaoLegal);
    AWork("mlicDescricao", D.FmlicDescricao);
    AWork("banNome", D.FbanNome);
}
template <typename F>
void EachAmount(TConContratoDetalhe& D, F AWork) {
    // Separate from the texts because AWork takes a double& here and FromJson tests for a number
    // instead of a string. A new total needs a line here to be read and written.
    AWork("valorTotalAditivado", D.FvalorTotalAditivado);
    AWork("valorReservadoAnt", D.FvalorReservadoAnt);
    AWork("valorUtilizadoAnt", D.FvalorUtilizadoAnt);
    AWork("valorUtilizadoExe", D.FvalorUtilizadoExe);
    AWork("valorReservadoExe", D.FvalorReservadoExe);
}

}  // namespace ConContratoDetail

// Each add method hands its own list to Add, so an index from addFiscal, for example, is a
// position in FcontFiscal and in no other list.
int TConContratoDetalhe::addItens() { return ConContratoDetail::Add(FcontItens); }
int TConContratoDetalhe::addAjustes() { return ConContratoDetail::Add(FcontAjustes); }
int TConContratoDetalhe::addFiscal() { return ConContratoDetail::Add(FcontFiscal); }
int TConContratoDetalhe::addAditivo() { return ConContratoDetail::Add(FcontAditivo); }
int TConContratoDetalhe::addDotacoes() { return ConContratoDetail::Add(FcontDotacao); }

// Strict about the child arrays, lenient about the detail's descriptions, term and totals: an
// array member of another type raises, while one of those with an unexpected type just keeps its
// default.
std::shared_ptr<TConContratoDetalhe> TConContratoDetalhe::FromJson(const TJson& AJson) {
    using namespace ConContratoDetail;
    // Creates the record and fills the members of the inherited table. Everything below adds to
    // this same object, so it has to come first.
    auto record = JsonToModel<TConContratoDetalhe>(AJson);
    ReadChildren(AJson, "contDotacao", record->FcontDotacao);
    ReadChildren(AJson, "contItens", record->FcontItens);
    ReadChildren(AJson, "contAjustes", record->FcontAjustes);
    ReadChildren(AJson, "contFiscal", record->FcontFiscal);
    ReadChildren(AJson, "contAditivo", record->FcontAditivo);
    EachText(*record, [&](const char* AName, std::string& AMember) {
        const auto it = AJson.find(AName);
        // A null or a number leaves the text empty and raises nothing.
        if (it != AJson.end() && it->is_string())
            AMember = it->get<std::string>();
    });
    EachAmount(*record, [&](const char* AName, double& AMember) {
        const auto it = AJson.find(AName);
        // An amount in quotes, such as "10.5", is not a JSON number and leaves the total at 0. A
        // number, whole or not, passes through TAmountRange::Of before it is stored.
        if (it != AJson.end() && it->is_number())
            AMember = TAmountRange::Of(AName, *it);
    });
    const auto term = AJson.find("prazoFinanciamento");
    // Accepts a JSON integer only: 120 is stored, while 120.5, "120" and null leave kNullInt in
    // place.
    if (term != AJson.end() && term->is_number_integer())
        record->FprazoFinanciamento = term->get<int>();
    return record;
}

// Of the members added here, FromJson reads back all but "paginacao", which goes out only.
TJson TConContratoDetalhe::Marshal() const {
    using namespace ConContratoDetail;
    // The qualified name calls the base version; a plain Marshal() would call this override again
    // without end.
    TJson json = TConContrato::Marshal();
    // EachText and EachAmount take a mutable detail because FromJson writes through them. The cast
    // lets this const method reuse them, which holds only as long as the two lambdas below just
    // read.
    auto& self = const_cast<TConContratoDetalhe&>(*this);
    json["contDotacao"] = WriteChildren(FcontDotacao);
    json["paginacao"] = Fpaginacao.Marshal();
    json["contItens"] = WriteChildren(FcontItens);
    json["contAjustes"] = WriteChildren(FcontAjustes);
    json["contFiscal"] = WriteChildren(FcontFiscal);
    json["contAditivo"] = WriteChildren(FcontAditivo);
    EachText(self, [&](const char* AName, std::string& AMember) { json[AName] = AMember; });
    // A default TJson is null, so a term that was not set stays distinct from a term of 0. The
    // texts and totals have no such mark and go out as "" and 0.
    json["prazoFinanciamento"] =
        FprazoFinanciamento == kNullInt ? TJson() : TJson(FprazoFinanciamento);
    EachAmount(self, [&](const char* AName, double& AMember) { json[AName] = AMember; });
    return json;
}
