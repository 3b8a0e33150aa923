#include "domain/reinf/ReinfR4010Rend.hpp"

#include "domain/reinf/ReinfR4010.hpp"

namespace ReinfR4010RendDetail {

using V = TReinfValue;

constexpr const char* kEventTable = "REINF_R4010";

}  // namespace ReinfR4010RendDetail

const TModelTable& TReinfR4010Rend::ModelTable() {
    using T = TReinfR4010Rend;
    static const TModelTable table = MakeModelTable<T>(
        "TReinfR4010Rend", std::nullopt, std::nullopt,
        {JsonField(&T::Fid, "id", "id"), JsonField(&T::Fid_r4010, "id_r4010", "idR4010"),
         JsonField(&T::Fnatrend, "natrend", "natrend"),
         JsonField(&T::Fobserv, "observ", "observ"),
         JsonField(&T::Fdescricao, "descricao", "descricao"),
         JsonField(&T::Ftributo, "tributo", "tributo")});
    return table;
}

const TReinfTable& TReinfR4010Rend::Storage() {
    using namespace ReinfR4010RendDetail;
    // A left join: an income whose nature is missing from the table of natures is still
    // listed (with no description), so the next save of the detail keeps it.
    static const TReinfTable table{
        .Name = "REINF_R4010_REND",
        .EventTable = kEventTable,
        .Model = &TReinfR4010Rend::ModelTable,
        .ListMember = "reinfR4010RendArray",
        .ViewColumns = {"ID", "ID_R4010", "NATREND", "OBSERV"},
        .ReadOnlyColumns = ", TN.DESCRICAO, TN.TRIBUTO",
        .Joins = " LEFT JOIN REINF_TI_NATUREZA TN ON (TN.NATUREZA = EVT.NATREND)",
        .ParentColumn = "ID_R4010",
        .ParentParam = "idR4010",
        .ParamForm = TReinfParentParam::RequiredField,
        .ParamMessage = "O query params idR4010 é obrigatório",
        .Parent = &TReinfR4010::Storage,
        .Written = {{"ID_R4010"}, {"NATREND", V::Text}, {"OBSERV", V::Text}},
        .Matching = {"ID_R4010", "NATREND"},
        .IdRule = TReinfIdRule::Never};
    return table;
}

const TModelTable& TReinfR4010RendPgto::ModelTable() {
    using T = TReinfR4010RendPgto;
    static const TModelTable table = MakeModelTable<T>(
        "TReinfR4010RendPgto", std::nullopt, std::nullopt,
        {JsonField(&T::Fcompfp, "compfp", "compfp"),
         JsonField(&T::Fdtescrcont, "dtescrcont", "dtescrcont"),
         JsonField(&T::Fdtfg, "dtfg", "dtfg"), JsonField(&T::Fid, "id", "id"),
         JsonField(&T::Fid_r4010_rend, "id_r4010_rend", "idR4010Rend"),
         JsonField(&T::Finddecterc, "inddecterc", "inddecterc"),
         JsonField(&T::Findfciscp, "indfciscp", "indfciscp"),
         JsonField(&T::Findjud, "indjud", "indjud"), JsonField(&T::Findrra, "indrra", "indrra"),
         JsonField(&T::Fnrinscfciscp, "nrinscfciscp", "nrinscfciscp"),
         JsonField(&T::Fobserv, "observ", "observ"),
         JsonField(&T::Fpaisresidext, "paisresidext", "paisresidext"),
         JsonField(&T::Fpercscp, "percscp", "percscp"), JsonField(&T::Fvlrir, "vlrir", "vlrir"),
         JsonField(&T::Fvlrrendbruto, "vlrrendbruto", "vlrrendbruto"),
         JsonField(&T::Fvlrrendtrib, "vlrrendtrib", "vlrrendtrib"),
         JsonField(&T::Fop_numero, "op_numero", "opNumero"),
         JsonField(&T::Fent_codigo, "ent_codigo", "entCodigo"),
         JsonField(&T::Fexe_ano, "exe_ano", "exeAno"), JsonField(&T::Fid_op, "id_op", "idOP"),
         JsonField(&T::Fop_tipo, "op_tipo", "opTipo"),
         JsonField(&T::Fop_tipo_desc, "op_tipo_desc", "opTipoDesc"),
         JsonField(&T::Femp_n_empenho, "emp_n_empenho", "empNEmpenho"),
         JsonField(&T::Fliq_numero, "liq_numero", "liqNumero"),
         JsonField(&T::Fpag_numero, "pag_numero", "pagNumero")});
    return table;
}

const TReinfTable& TReinfR4010RendPgto::Storage() {
    using namespace ReinfR4010RendDetail;
    static const TReinfTable table{
        .Name = "REINF_R4010_REND_PGTO",
        .EventTable = kEventTable,
        .Model = &TReinfR4010RendPgto::ModelTable,
        .ListMember = "reinfR4010RendPgtoArray",
        .ViewColumns = {"ID", "ID_R4010_REND", "DTFG", "COMPFP", "INDDECTERC", "VLRRENDBRUTO",
                        "VLRRENDTRIB", "VLRIR", "INDRRA", "INDFCISCP", "NRINSCFCISCP", "PERCSCP",
                        "INDJUD", "PAISRESIDEXT", "DTESCRCONT", "OBSERV", "EMP_N_EMPENHO",
                        "LIQ_NUMERO", "PAG_NUMERO", "OP_NUMERO", "ENT_CODIGO", "EXE_ANO",
                        "OP_TIPO", "ID_OP"},
        // Trimmed: the CASE of literals of several lengths is a CHAR of the longest.
        .ReadOnlyColumns = ", TRIM(CASE COALESCE(EVT.OP_TIPO, 0) WHEN 0 THEN 'Empenho'"
                           " WHEN 1 THEN 'Extra' ELSE 'Restos' END) OP_TIPO_DESC",
        .ParentColumn = "ID_R4010_REND",
        .ParentParam = "idR4010Rend",
        .ParamForm = TReinfParentParam::RequiredField,
        .ParamMessage = "O query params idR4010Rend é obrigatório",
        .Parent = &TReinfR4010Rend::Storage,
        .Written = {{"ID_R4010_REND"},
                    {"DTFG", V::DateTime},
                    {"COMPFP", V::Text},
                    {"INDDECTERC", V::Text},
                    {"VLRRENDBRUTO", V::Amount},
                    {"VLRRENDTRIB", V::Amount},
                    {"VLRIR", V::Amount},
                    {"INDRRA", V::Text},
                    {"INDFCISCP"},
                    {"NRINSCFCISCP", V::Text},
                    {"PERCSCP", V::Amount},
                    {"INDJUD", V::Text},
                    {"PAISRESIDEXT", V::Text},
                    {"DTESCRCONT", V::Date},
                    {"OBSERV", V::Text},
                    {"EMP_N_EMPENHO", V::Integer, 1},
                    {"LIQ_NUMERO", V::Integer, 1},
                    {"PAG_NUMERO", V::Integer, 1},
                    {"OP_NUMERO", V::Integer, 1},
                    {"ENT_CODIGO"},
                    {"EXE_ANO"},
                    {"OP_TIPO"},
                    {"ID_OP"}},
        .Matching = {"ID_R4010_REND", "DTFG", "EMP_N_EMPENHO", "LIQ_NUMERO", "PAG_NUMERO",
                     "OP_NUMERO", "ENT_CODIGO", "EXE_ANO", "OP_TIPO", "ID_OP"},
        .IdRule = TReinfIdRule::Never};
    return table;
}
