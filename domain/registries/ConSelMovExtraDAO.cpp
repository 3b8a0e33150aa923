/*
 * Reads the movement rows of a range of accounts from the procedure CON_SEL_MOV_EXTRA. Build takes
 * two required account parameters and seven optional ones from the request, gives the optional
 * ones defaults, and returns one SQL statement with its named values. The selection is left
 * entirely to the procedure, as the SQL adds no condition of its own. ReadLookup runs the constant
 * spec and fills the model through ModelTable.
 */
#include "domain/registries/ConSelMovExtraDAO.hpp"

#include <stdexcept>

#include "framework/Ascii.hpp"

const TModelTable& TConSelMovExtra::ModelTable() {
    using T = TConSelMovExtra;
    // Built once, on the first call. ent_codigo and entcodigo are two separate columns with their
    // own fields, and their JSON names, entCodigo and entcodigo, differ only in the case of one
    // letter, so a client must compare the names exactly.
    static const TModelTable table = MakeModelTable<T>(
        "TConSelMovExtra", std::nullopt, std::nullopt,
        {JsonField(&T::Fant, "ant", "ant"),
         JsonField(&T::Fanul, "anul", "anul"),
         JsonField(&T::Fanul_c, "anul_c", "anulC"),
         JsonField(&T::Fanul_d, "anul_d", "anulD"),
         JsonField(&T::Farea, "area", "area"),
         JsonField(&T::Fcanc, "canc", "canc"),
         JsonField(&T::Fcanccredito, "canccredito", "canccredito"),
         JsonField(&T::Fcancdebito, "cancdebito", "cancdebito"),
         JsonField(&T::Fclt_estatutario, "clt_estatutario", "cltEstatutario"),
         JsonField(&T::Fcnpj, "cnpj", "cnpj"),
         JsonField(&T::Fcodred, "codred", "codred"),
         JsonField(&T::Fcodred2, "codred2", "codred2"),
         JsonField(&T::Fcredito, "credito", "credito"),
         JsonField(&T::Fdata, "data", "data"),
         JsonField(&T::Fdebito, "debito", "debito"),
         JsonField(&T::Fdesdobramento, "desdobramento", "desdobramento"),
         JsonField(&T::Fdestrec_codigo, "destrec_codigo", "destrecCodigo"),
         JsonField(&T::Fdresp_codigo, "dresp_codigo", "drespCodigo"),
         JsonField(&T::Fdrgrp_codigo, "drgrp_codigo", "drgrpCodigo"),
         JsonField(&T::Fentcodigo, "entcodigo", "entcodigo"),
         JsonField(&T::Fent_codigo, "ent_codigo", "entCodigo"),
         JsonField(&T::Fexe_ano, "exe_ano", "exeAno"),
         JsonField(&T::Ffonte, "fonte", "fonte"),
         JsonField(&T::Ffonte_recursos, "fonte_recursos", "fonteRecursos"),
         JsonField(&T::Fgrupo, "grupo", "grupo"),
         JsonField(&T::Fiduso, "iduso", "iduso"),
         JsonField(&T::Fnclvr_lcto, "nclvr_lcto", "nclvrLcto"),
         JsonField(&T::Fnlanc, "nlanc", "nlanc"),
         JsonField(&T::Fpcasp_codigo, "pcasp_codigo", "pcaspCodigo"),
         JsonField(&T::Fpln_cod_tce_mt, "pln_cod_tce_mt", "plnCodTceMt"),
         JsonField(&T::Fpln_contas, "pln_contas", "plnContas"),
         JsonField(&T::Fpnl_descricao, "pnl_descricao", "pnlDescricao"),
         JsonField(&T::Fsaldo, "saldo", "saldo"),
         JsonField(&T::Ftant, "tant", "tant"),
         JsonField(&T::Ftcanc, "tcanc", "tcanc"),
         JsonField(&T::Ftce_imobilizado, "tce_imobilizado", "tceImobilizado"),
         JsonField(&T::Ftce_realizavel, "tce_realizavel", "tceRealizavel"),
         JsonField(&T::Ftce_retencao, "tce_retencao", "tceRetencao"),
         JsonField(&T::Ftce_tipoprevidencia, "tce_tipoprevidencia", "tceTipoprevidencia"),
         JsonField(&T::Ftcredito, "tcredito", "tcredito"),
         JsonField(&T::Ftdebito, "tdebito", "tdebito"),
         JsonField(&T::Ftsaldo, "tsaldo", "tsaldo")});
    return table;
}

namespace ConSelMovExtraDAODetail {

// Both ENT_CODIGO and ENTCODIGO are listed on purpose, as each fills its own field. A name added
// here also needs a field and an entry in ModelTable.
constexpr const char* kColumns =
    "ENT_CODIGO, EXE_ANO, CODRED, PCASP_CODIGO, NLANC, DATA, GRUPO, PLN_CONTAS, PNL_DESCRICAO,"
    " ANT, TANT, DEBITO, TDEBITO, CREDITO, TCREDITO, CANC, CANCCREDITO, CANCDEBITO, TCANC,"
    " SALDO, TSALDO, ANUL, ANUL_D, ANUL_C, FONTE_RECURSOS, PLN_COD_TCE_MT, AREA,"
    " TCE_TIPOPREVIDENCIA, CNPJ, TCE_REALIZAVEL, TCE_IMOBILIZADO, CLT_ESTATUTARIO,"
    " TCE_RETENCAO, CODRED2, IDUSO, FONTE, DESDOBRAMENTO, DRGRP_CODIGO, DRESP_CODIGO,"
    " DESTREC_CODIGO, NCLVR_LCTO, ENTCODIGO";

// A required parameter, as received (the procedure refuses a code that is no number).
std::string Required(const TLookupContext& AContext, const char* AName) {
    // The check is on presence alone; the text is neither trimmed nor converted to a number here.
    if (!AContext.HasQuery(AName))
        throw std::invalid_argument(std::string("O query params ") + AName + " é obrigatório");
    return AContext.QueryValue(AName);
}

// An optional parameter: blank counts as missing and takes ADefault.
std::string Optional(const TLookupContext& AContext, const char* AName,
                     const std::string& ADefault) {
    // Trimming serves only the test for blank: "  " takes the default, while " S " is returned
    // with its spaces.
    const std::string value = AContext.QueryValue(AName);
    return TAscii::Trim(value).empty() ? ADefault : value;
}

// The eleven named values match the eleven placeholders, which stand in the order of the
// procedure's parameters. For entity 3 and a request with only the two accounts, the procedure
// gets ENTIDADES ",3,", CONSOL "0", SEPARAR_FONTE "N", DEMONSTRAR_NOTA "S" and CONTABILIZADO "N".
TLookupSql Build(const TLookupContext& C) {
    // The accounts are read before anything else is put together. When both are missing, the error
    // names conta1.
    const std::string conta1 = Required(C, "conta1");
    const std::string conta2 = Required(C, "conta2");
    // Text for the default period, the full exercise: 2024 gives "01/01/2024" to "12/31/2024". A
    // date sent by the client replaces its default without conversion, so it must be written month
    // first too, and either bound can be given alone.
    const std::string exercise = std::to_string(C.Dados.exercicio);
    // The entity list holds codes between commas (",3,"); the procedure reads the period month
    // first.
    return TLookupSql{
        .Source = std::string("SELECT ") + kColumns +
                  " FROM CON_SEL_MOV_EXTRA(:ENT_CODIGO, :EXE_ANO, :CONTA1, :CONTA2, :DATA1,"
                  " :DATA2, :CONSOL, :ENTIDADES, :SEPARAR_FONTE, :DEMONSTRAR_NOTA,"
                  " :CONTABILIZADO)",
        .Values = {
            {"ENT_CODIGO", C.Dados.entidade},
            {"EXE_ANO", C.Dados.exercicio},
            {"CONTA1", conta1},
            {"CONTA2", conta2},
            {"DATA1", Optional(C, "data1", "01/01/" + exercise)},
            {"DATA2", Optional(C, "data2", "12/31/" + exercise)},
            {"CONSOL", Optional(C, "consol", "0")},
            {"ENTIDADES", Optional(C, "entidades", "," + std::to_string(C.Dados.entidade) + ",")},
            {"SEPARAR_FONTE", Optional(C, "separarFonte", "N")},
            {"DEMONSTRAR_NOTA", Optional(C, "demonstrarNota", "S")},
            {"CONTABILIZADO", Optional(C, "contabilizado", "N")}}};
}

// Build depends only on the context it receives, so one constant spec serves every request.
// CountKey names CODRED, which must therefore remain among the selected columns.
const TLookupSpec kMovExtra{
    .Member = "conSelMovExtras", .DetailGuard = false, .CountKey = "CODRED", .Build = Build};

}  // namespace ConSelMovExtraDAODetail

// Has no handling of its own for a missing account: the exception that Required throws isn't
// caught in this method.
TLookupResult<TConSelMovExtra> TConSelMovExtraDAO::getConSelMovExtra(TRequestRef Req) {
    return ReadLookup<TConSelMovExtra>(ConSelMovExtraDAODetail::kMovExtra, Connection(), Req);
}
