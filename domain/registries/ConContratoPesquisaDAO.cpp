#include "domain/registries/ConContratoPesquisaDAO.hpp"

#include "framework/Ascii.hpp"
#include "framework/DateTime.hpp"

const TModelTable& TConContratoPesquisa::ModelTable() {
    using T = TConContratoPesquisa;
    static const TModelTable table = MakeModelTable<T>(
        "TConContratoPesquisa", std::nullopt, std::nullopt,
        {JsonField(&T::Fconv_dataassinatura, "conv_dataassinatura", "convDataassinatura"),
         JsonField(&T::Fcpf_cnpj, "cpf_cnpj", "cpfCnpj"),
         JsonField(&T::Fcdlicitacao, "cdlicitacao", "cdlicitacao"),
         JsonField(&T::Fcdcontrato_licit, "cdcontrato_licit", "cdcontratoLicit"),
         JsonField(&T::Fcont_valor, "cont_valor", "contValor"),
         JsonField(&T::Fcre_pessoa, "cre_pessoa", "crePessoa"),
         JsonField(&T::Fcont_data_venc, "cont_data_venc", "contDataVenc"),
         JsonField(&T::Fcred_nome, "cred_nome", "credNome"),
         JsonField(&T::Fcont_numero, "cont_numero", "contNumero"),
         JsonField(&T::Fcont_codigo, "cont_codigo", "contCodigo"),
         JsonField(&T::Fcont_obj_contrato, "cont_obj_contrato", "contObjContrato"),
         JsonField(&T::Fent_codigo, "ent_codigo", "entCodigo"),
         JsonField(&T::Fdotacao, "dotacao", "dotacao"),
         JsonField(&T::Fcon_licit_fundamentolegal, "con_licit_fundamentolegal", "conLicitFundamentolegal"),
         JsonField(&T::Fconv_numero, "conv_numero", "convNumero"),
         JsonField(&T::Fcont_licitacao, "cont_licitacao", "contLicitacao"),
         JsonField(&T::Fconv_ano, "conv_ano", "convAno"),
         JsonField(&T::Fid, "id", "id"),
         JsonField(&T::Fexe_ano, "exe_ano", "exeAno"),
         JsonField(&T::Fdes_codreduzido, "des_codreduzido", "desCodreduzido"),
         JsonField(&T::Fcont_licit_numero, "cont_licit_numero", "contLicitNumero"),
         JsonField(&T::Fcont_licit_ano, "cont_licit_ano", "contLicitAno"),
         JsonField(&T::Fsubelemento, "subelemento", "subelemento"),
         JsonField(&T::Fcont_data_homologacao, "cont_data_homologacao", "contDataHomologacao"),
         JsonField(&T::Fcont_causa_exigibilidade, "cont_causa_exigibilidade", "contCausaExigibilidade"),
         JsonField(&T::Ftermo_encerramento, "termo_encerramento", "termoEncerramento"),
         JsonField(&T::Fcon_licit_razao_escolha, "con_licit_razao_escolha", "conLicitRazaoEscolha"),
         JsonField(&T::Fcred_codigo, "cred_codigo", "credCodigo"),
         JsonField(&T::Fpcasp_codigo, "pcasp_codigo", "pcaspCodigo"),
         JsonField(&T::Fcre_nome, "cre_nome", "creNome"),
         JsonField(&T::Fcont_licit_modalidade, "cont_licit_modalidade", "contLicitModalidade"),
         JsonField(&T::Fcont_tipo, "cont_tipo", "contTipo"),
         JsonField(&T::Fcont_data, "cont_data", "contData"),
         JsonField(&T::Fcont_ano, "cont_ano", "contAno"),
         JsonField(&T::Fdes_caracterizacao, "des_caracterizacao", "desCaracterizacao"),
         JsonField(&T::Fsub_descricao, "sub_descricao", "subDescricao"),
         JsonField(&T::Fid_despesa, "id_despesa", "idDespesa"),
         JsonField(&T::Fmlic_descricao, "mlic_descricao", "mlicDescricao"),
         JsonField(&T::Ffundamentacao_legal, "fundamentacao_legal", "fundamentacaoLegal"),
         JsonField(&T::Fprojeto_atividade, "projeto_atividade", "projetoAtividade"),
         JsonField(&T::Fsecretaria, "secretaria", "secretaria"),
         JsonField(&T::Fnum_aditivo, "num_aditivo", "numAditivo"),
         JsonField(&T::Fexe_aditivo, "exe_aditivo", "exeAditivo"),
         JsonField(&T::Fid_convenio, "id_convenio", "idConvenio"),
         JsonField(&T::Fvalor_contratado, "valor_contratado", "valorContratado"),
         JsonField(&T::Fvalor_utilizado, "valor_utilizado", "valorUtilizado"),
         JsonField(&T::Fsaldo_dotacao, "saldo_dotacao", "saldoDotacao")});
    return table;
}

namespace ConContratoPesquisaDAODetail {

// The contract's creditor is the latest registration of its document: documents left blank
// match nobody, and a creditor without a match keeps its own code.
constexpr const char* kSource =
    "SELECT C.ID, C.CONT_CODIGO, C.CONT_NUMERO, C.CONT_ANO, D.EXE_ANO, C.CONT_TIPO,"
    " C.CONT_OBJ_CONTRATO,"
    " COALESCE((SELECT FIRST 1 X.CRE_CODIGO FROM CON_CREDOR X"
    " WHERE (X.CRE_CNPJ = CRED.CRE_CNPJ AND TRIM(CRED.CRE_CNPJ) <> '')"
    " OR (X.CRE_CPF = CRED.CRE_CPF AND TRIM(CRED.CRE_CPF) <> '')"
    " ORDER BY X.CRE_DT_CADASTRO DESC NULLS LAST, X.CRE_CODIGO DESC), CRED.CRE_CODIGO)"
    " AS CRED_CODIGO,"
    " C.CRED_NOME, C.CONT_VALOR, C.CONT_DATA, C.CONT_DATA_VENC, C.CONT_DATA_HOMOLOGACAO,"
    " C.CONV_DATAASSINATURA, C.CONT_LICITACAO, C.CONT_LICIT_NUMERO, C.CONT_LICIT_ANO,"
    " C.CONT_LICIT_MODALIDADE, C.CONV_NUMERO, C.CONV_ANO, C.ENT_CODIGO, C.TERMO_ENCERRAMENTO,"
    " C.PCASP_CODIGO, C.CDLICITACAO, C.CDCONTRATO_LICIT, C.CONT_CAUSA_EXIGIBILIDADE,"
    " C.CON_LICIT_FUNDAMENTOLEGAL, C.CON_LICIT_RAZAO_ESCOLHA, C.CPF_CNPJ, C.CRE_PESSOA,"
    " C.CRE_NOME, D.DES_CODREDUZIDO, D.VALOR_CONTRATADO, D.VALOR_UTILIZADO,"
    " COALESCE(D.VALOR_CONTRATADO, 0) - COALESCE(D.VALOR_UTILIZADO, 0) AS SALDO_DOTACAO,"
    " COALESCE(D.SUBELEMENTO, '00') AS SUBELEMENTO, DESP.DES_CARACTERIZACAO, C.MLIC_DESCRICAO,"
    " C.FUNDAMENTACAO_LEGAL, C.NUM_ADITIVO, C.EXE_ADITIVO, C.ID_CONVENIO, D.ID_DESPESA,"
    " SUBSTRING(DESP.DES_DOTACAO FROM 1 FOR 150) AS DOTACAO,"
    " (SELECT FIRST 1 S.SUB_DESCRICAO FROM TI_SUBELEMENTO S"
    " WHERE S.SUB_SUBELEMENTO = COALESCE(D.SUBELEMENTO, '00') AND S.EXE_ANO = D.EXE_ANO_DOTACAO"
    " AND S.VERSAO_ESTADO = CAST(:VERSAO_ESTADO AS VARCHAR(2)) AND S.SUB_ELEMENTO = DESP.DES_C4)"
    " AS SUB_DESCRICAO"
    " FROM CON_CONTRATO_S(:EXE_ANO, :DATA_REFERENCIA, :ENTIDADES) C"
    " INNER JOIN CON_CONTRATO_DOTACAO D ON C.ID = D.ID_CONTRATO"
    " INNER JOIN TBO_DESPESA DESP ON D.ID_DESPESA = DESP.ID"
    " INNER JOIN CON_CREDOR CRED ON C.CRED_CODIGO = CRED.CRE_CODIGO"
    " WHERE D.EXE_ANO_DOTACAO = :EXE_ANO AND D.ENT_DOTACAO = :ENT_CODIGO"
    " ORDER BY C.CONT_CODIGO";

// The reference date of the query's "dataLancamento", or today.
TDateTime ReferenceDate(const TLookupContext& AContext) {
    if (auto date = TryStrToDate(TAscii::Trim(AContext.QueryValue("dataLancamento"))))
        return *date;
    return TDateTime::Today();
}

const TLookupSpec kContratoPesquisa{
    .Member = "conContratoPesquisas",
    .DetailGuard = false,
    .CountKey = "ID",
    .Build = [](const TLookupContext& C) {
        // Only the request's own entity: the list never names an entity the request did not.
        return TLookupSql{
            .Source = kSource,
            .Values = {{"EXE_ANO", C.Dados.exercicio},
                       {"ENT_CODIGO", C.Dados.entidade},
                       {"DATA_REFERENCIA", ReferenceDate(C)},
                       {"ENTIDADES", "," + std::to_string(C.Dados.entidade) + ","},
                       {"VERSAO_ESTADO", C.VersaoEstadoValue()}}};
    }};

}  // namespace ConContratoPesquisaDAODetail

TLookupResult<TConContratoPesquisa> TConContratoPesquisaDAO::getConContratoPesquisa(
    TRequestRef Req) {
    return ReadLookup<TConContratoPesquisa>(ConContratoPesquisaDAODetail::kContratoPesquisa,
                                            Connection(), Req);
}

TLookupResult<TConContratoPesquisa> TConContratoPesquisaDAO::getConContratoPesquisa(
    TRequestRef Req, const TQueryDict& AFilter) {
    return ReadLookup<TConContratoPesquisa>(ConContratoPesquisaDAODetail::kContratoPesquisa,
                                            Connection(), Req, AFilter);
}
