#include "domain/reinf/ReinfR4020.hpp"

#include "domain/reinf/ReinfPaymentHeader.hpp"

namespace ReinfR4020Detail {

using V = TReinfValue;

constexpr const char* kEventTable = "REINF_R4020";

}  // namespace ReinfR4020Detail

const TModelTable& TReinfR4020::ModelTable() {
    using T = TReinfR4020;
    static const TModelTable table = MakeModelTable<T>(
        "TReinfR4020", std::nullopt, std::nullopt,
        TReinfPaymentHeader::Fields<T>(
            JsonField(&T::Fben_cnpjbenef, "ben_cnpjbenef", "benCnpjbenef"),
            {JsonField(&T::Fws_protocolo, "ws_protocolo", "wsProtocolo"),
             JsonField(&T::Fws_recibo, "ws_recibo", "wsRecibo"),
             JsonField(&T::Fws_evento_id, "ws_evento_id", "wsEventoId")}));
    return table;
}

const TReinfTable& TReinfR4020::Storage() {
    using namespace ReinfR4020Detail;
    static const TReinfTable table{
        .Name = kEventTable,
        .EventTable = kEventTable,
        .Model = &TReinfR4020::ModelTable,
        .ListMember = "reinfR4020",
        .ViewColumns = TReinfPaymentHeader::ViewColumns("BEN_CNPJBENEF"),
        .Written = TReinfPaymentHeader::Written("BEN_CNPJBENEF", false),  // receipt: read only
        .Matching = TReinfPaymentHeader::Matching("BEN_CNPJBENEF"),
        .IdRule = TReinfIdRule::ById,
        .Check = TReinfDeletionCheck::Event};
    return table;
}

const TModelTable& TReinfR4020Rendimento::ModelTable() {
    using T = TReinfR4020Rendimento;
    static const TModelTable table = MakeModelTable<T>(
        "TReinfR4020Rendimento", std::nullopt, std::nullopt,
        {JsonField(&T::Fid, "id", "id"), JsonField(&T::Fnatrend, "natrend", "natrend"),
         JsonField(&T::Fobserv, "observ", "observ"),
         JsonField(&T::Freinf_r4020_id, "reinf_r4020_id", "reinfR4020Id"),
         JsonField(&T::Fdescricao, "descricao", "descricao"),
         JsonField(&T::Ftributo, "tributo", "tributo")});
    return table;
}

const TReinfTable& TReinfR4020Rendimento::Storage() {
    using namespace ReinfR4020Detail;
    // A left join: an income whose nature is missing from the table of natures is still
    // listed (with no description), so the next save of the detail keeps it.
    static const TReinfTable table{
        .Name = "REINF_R4020_RENDIMENTO",
        .EventTable = kEventTable,
        .Model = &TReinfR4020Rendimento::ModelTable,
        .ListMember = "reinfR4020RendimentoArray",
        .ViewColumns = {"ID", "REINF_R4020_ID", "NATREND", "OBSERV"},
        .ReadOnlyColumns = ", TN.DESCRICAO, TN.TRIBUTO",
        .Joins = " LEFT JOIN REINF_TI_NATUREZA TN ON (TN.NATUREZA = EVT.NATREND)",
        .ParentColumn = "REINF_R4020_ID",
        .ParentParam = "reinfR4020Id",
        .ParamForm = TReinfParentParam::RequiredField,
        .ParamMessage = "O query params reinfR4020Id é obrigatório",
        .Parent = &TReinfR4020::Storage,
        .Written = {{"REINF_R4020_ID"}, {"NATREND", V::Text}, {"OBSERV", V::Text}},
        .Matching = {"REINF_R4020_ID", "NATREND"},
        .IdRule = TReinfIdRule::Never};
    return table;
}

const TModelTable& TReinfR4020RendPgto::ModelTable() {
    using T = TReinfR4020RendPgto;
    static const TModelTable table = MakeModelTable<T>(
        "TReinfR4020RendPgto", std::nullopt, std::nullopt,
        {JsonField(&T::Fdtescrcont, "dtescrcont", "dtescrcont"),
         JsonField(&T::Fdtfg, "dtfg", "dtfg"),
         JsonField(&T::Fent_codigo, "ent_codigo", "entCodigo"),
         JsonField(&T::Fexe_ano, "exe_ano", "exeAno"), JsonField(&T::Fid, "id", "id"),
         JsonField(&T::Fid_op, "id_op", "idOp"),
         JsonField(&T::Findfciscp, "indfciscp", "indfciscp"),
         JsonField(&T::Findjud, "indjud", "indjud"),
         JsonField(&T::Fnrinscfciscp, "nrinscfciscp", "nrinscfciscp"),
         JsonField(&T::Fobserve, "observe", "observe"),
         JsonField(&T::Fop_numero, "op_numero", "opNumero"),
         JsonField(&T::Fop_tipo, "op_tipo", "opTipo"),
         JsonField(&T::Fpaisresidext, "paisresidext", "paisresidext"),
         JsonField(&T::Fpercscp, "percscp", "percscp"),
         JsonField(&T::Freinf_r4020_id_rend, "reinf_r4020_id_rend", "reinfR4020IdRend"),
         JsonField(&T::Fvlragreg, "vlragreg", "vlragreg"),
         JsonField(&T::Fvlrbaseagreg, "vlrbaseagreg", "vlrbaseagreg"),
         JsonField(&T::Fvlrbasecofins, "vlrbasecofins", "vlrbasecofins"),
         JsonField(&T::Fvlrbasecsll, "vlrbasecsll", "vlrbasecsll"),
         JsonField(&T::Fvlrbaseir, "vlrbaseir", "vlrbaseir"),
         JsonField(&T::Fvlrbasepp, "vlrbasepp", "vlrbasepp"),
         JsonField(&T::Fvlrbruto, "vlrbruto", "vlrbruto"),
         JsonField(&T::Fvlrcofins, "vlrcofins", "vlrcofins"),
         JsonField(&T::Fvlrcsll, "vlrcsll", "vlrcsll"), JsonField(&T::Fvlrir, "vlrir", "vlrir"),
         JsonField(&T::Fvlrpp, "vlrpp", "vlrpp"),
         JsonField(&T::Femp_n_empenho, "emp_n_empenho", "empNEmpenho"),
         JsonField(&T::Fliq_numero, "liq_numero", "liqNumero"),
         JsonField(&T::Fpag_numero, "pag_numero", "pagNumero"),
         JsonField(&T::Fop_tipo_desc, "op_tipo_desc", "opTipoDesc")});
    return table;
}

const TReinfTable& TReinfR4020RendPgto::Storage() {
    using namespace ReinfR4020Detail;
    static const TReinfTable table{
        .Name = "REINF_R4020_REND_PGTO",
        .EventTable = kEventTable,
        .Model = &TReinfR4020RendPgto::ModelTable,
        .ListMember = "reinfR4020RendPgtoArray",
        .ViewColumns = {"ID", "REINF_R4020_ID_REND", "DTFG", "VLRBRUTO", "INDFCISCP",
                        "NRINSCFCISCP", "PERCSCP", "INDJUD", "PAISRESIDEXT", "OBSERVE",
                        "VLRBASEIR", "VLRIR", "VLRBASEAGREG", "VLRAGREG", "VLRBASECSLL",
                        "VLRCSLL", "VLRBASECOFINS", "VLRCOFINS", "VLRBASEPP", "VLRPP",
                        "EMP_N_EMPENHO", "LIQ_NUMERO", "PAG_NUMERO", "OP_NUMERO", "EXE_ANO",
                        "ENT_CODIGO", "ID_OP", "DTESCRCONT", "OP_TIPO"},
        .ReadOnlyColumns = ", CAST(CASE COALESCE(EVT.OP_TIPO, 0) WHEN 0 THEN 'Empenho'"
                           " WHEN 1 THEN 'Extra' ELSE 'Restos' END AS VARCHAR(7)) OP_TIPO_DESC",
        .ParentColumn = "REINF_R4020_ID_REND",
        .ParentParam = "reinfR4020IdRend",
        .ParamForm = TReinfParentParam::Lookup,
        .ParamMessage = "O query params reinfR4020IdRend é obrigatório.",
        .Parent = &TReinfR4020Rendimento::Storage,
        .Written = {{"REINF_R4020_ID_REND"},
                    {"DTFG", V::DateTime},
                    {"VLRBRUTO", V::Amount},
                    {"INDFCISCP", V::Integer, 0},
                    {"NRINSCFCISCP", V::Text},
                    {"PERCSCP", V::Amount},
                    {"INDJUD", V::Text},
                    {"PAISRESIDEXT", V::Text},
                    {"OBSERVE", V::Text},
                    {"VLRBASEIR", V::Amount},
                    {"VLRIR", V::Amount},
                    {"VLRBASEAGREG", V::Amount},
                    {"VLRAGREG", V::Amount},
                    {"VLRBASECSLL", V::Amount},
                    {"VLRCSLL", V::Amount},
                    {"VLRBASECOFINS", V::Amount},
                    {"VLRCOFINS", V::Amount},
                    {"VLRBASEPP", V::Amount},
                    {"VLRPP", V::Amount},
                    {"EMP_N_EMPENHO", V::Integer, 1},
                    {"LIQ_NUMERO", V::Integer, 1},
                    {"PAG_NUMERO", V::Integer, 1},
                    {"OP_NUMERO", V::Integer, 1},
                    {"EXE_ANO", V::Integer, 1},
                    {"ENT_CODIGO", V::Integer, 1},
                    {"ID_OP", V::Integer, 1},
                    {"DTESCRCONT", V::Date},
                    {"OP_TIPO"}},
        .Matching = {"REINF_R4020_ID_REND", "DTFG", "EMP_N_EMPENHO", "LIQ_NUMERO", "PAG_NUMERO",
                     "OP_NUMERO", "ENT_CODIGO"},
        .IdRule = TReinfIdRule::ByAction};
    return table;
}

const TModelTable& TReinfR4020PgtoProcRet::ModelTable() {
    using T = TReinfR4020PgtoProcRet;
    static const TModelTable table = MakeModelTable<T>(
        "TReinfR4020PgtoProcRet", std::nullopt, std::nullopt,
        {JsonField(&T::Fcodsusp, "codsusp", "codsusp"), JsonField(&T::Fid, "id", "id"),
         JsonField(&T::Fnrprocret, "nrprocret", "nrprocret"),
         JsonField(&T::Freinf_r2040_id_pgto, "reinf_r2040_id_pgto", "reinfR2040IdPgto"),
         JsonField(&T::Ftpprocret, "tpprocret", "tpprocret"),
         JsonField(&T::Fvlrbasesuspcofins, "vlrbasesuspcofins", "vlrbasesuspcofins"),
         JsonField(&T::Fvlrbasesuspcsll, "vlrbasesuspcsll", "vlrbasesuspcsll"),
         JsonField(&T::Fvlrbasesuspir, "vlrbasesuspir", "vlrbasesuspir"),
         JsonField(&T::Fvlrbasesusppp, "vlrbasesusppp", "vlrbasesusppp"),
         JsonField(&T::Fvlrdepcofins, "vlrdepcofins", "vlrdepcofins"),
         JsonField(&T::Fvlrdepcsll, "vlrdepcsll", "vlrdepcsll"),
         JsonField(&T::Fvlrdepir, "vlrdepir", "vlrdepir"),
         JsonField(&T::Fvlrdeppp, "vlrdeppp", "vlrdeppp"),
         JsonField(&T::Fvlrncofins, "vlrncofins", "vlrncofins"),
         JsonField(&T::Fvlrncsll, "vlrncsll", "vlrncsll"),
         JsonField(&T::Fvlrnir, "vlrnir", "vlrnir"), JsonField(&T::Fvlrnpp, "vlrnpp", "vlrnpp")});
    return table;
}

const TReinfTable& TReinfR4020PgtoProcRet::Storage() {
    using namespace ReinfR4020Detail;
    static const TReinfTable table{
        .Name = "REINF_R4020_PGTO_PROC_RET",
        .EventTable = kEventTable,
        .Model = &TReinfR4020PgtoProcRet::ModelTable,
        .ListMember = "reinfR4020PgtoProcRetArray",
        .ViewColumns = {"ID", "REINF_R2040_ID_PGTO", "TPPROCRET", "NRPROCRET", "CODSUSP",
                        "VLRBASESUSPIR", "VLRNIR", "VLRDEPIR", "VLRBASESUSPCSLL", "VLRNCSLL",
                        "VLRDEPCSLL", "VLRBASESUSPCOFINS", "VLRNCOFINS", "VLRDEPCOFINS",
                        "VLRBASESUSPPP", "VLRNPP", "VLRDEPPP"},
        .ParentColumn = "REINF_R2040_ID_PGTO",
        .ParentParam = "reinfR4020IdPgto",
        .ParamForm = TReinfParentParam::Lookup,
        .ParamMessage = "O query params reinfR4020IdPgto é obrigatório.",
        .Parent = &TReinfR4020RendPgto::Storage,
        .Written = {{"REINF_R2040_ID_PGTO"},
                    {"TPPROCRET"},
                    {"NRPROCRET", V::Text},
                    {"CODSUSP", V::Text},
                    {"VLRBASESUSPIR", V::Amount},
                    {"VLRNIR", V::Amount},
                    {"VLRDEPIR", V::Amount},
                    {"VLRBASESUSPCSLL", V::Amount},
                    {"VLRNCSLL", V::Amount},
                    {"VLRDEPCSLL", V::Amount},
                    {"VLRBASESUSPCOFINS", V::Amount},
                    {"VLRNCOFINS", V::Amount},
                    {"VLRDEPCOFINS", V::Amount},
                    {"VLRBASESUSPPP", V::Amount},
                    {"VLRNPP", V::Amount},
                    {"VLRDEPPP", V::Amount}},
        .Matching = {"REINF_R2040_ID_PGTO", "TPPROCRET", "NRPROCRET"},
        .IdRule = TReinfIdRule::ByAction};
    return table;
}

const TModelTable& TReinfR4020PgtoProcJud::ModelTable() {
    using T = TReinfR4020PgtoProcJud;
    static const TModelTable table = MakeModelTable<T>(
        "TReinfR4020PgtoProcJud", std::nullopt, std::nullopt,
        {JsonField(&T::Fcnpjorigrecurso, "cnpjorigrecurso", "cnpjorigrecurso"),
         JsonField(&T::Fdescricao, "descricao", "descricao"), JsonField(&T::Fid, "id", "id"),
         JsonField(&T::Findorigrec, "indorigrec", "indorigrec"),
         JsonField(&T::Fnrproc, "nrproc", "nrproc"),
         JsonField(&T::Freinf_r2040_id_pgto, "reinf_r2040_id_pgto", "reinfR2040IdPgto"),
         JsonField(&T::Fvlrdespadvogados, "vlrdespadvogados", "vlrdespadvogados"),
         JsonField(&T::Fvlrdespcustas, "vlrdespcustas", "vlrdespcustas")});
    return table;
}

const TReinfTable& TReinfR4020PgtoProcJud::Storage() {
    using namespace ReinfR4020Detail;
    static const TReinfTable table{
        .Name = "REINF_R4020_PGTO_PROC_JUD",
        .EventTable = kEventTable,
        .Model = &TReinfR4020PgtoProcJud::ModelTable,
        .ListMember = "reinfR4020PgtoProcJudArray",
        .ViewColumns = {"ID", "REINF_R2040_ID_PGTO", "NRPROC", "INDORIGREC", "CNPJORIGRECURSO",
                        "DESCRICAO", "VLRDESPCUSTAS", "VLRDESPADVOGADOS"},
        .ParentColumn = "REINF_R2040_ID_PGTO",
        .ParentParam = "reinfR4020IdPgto",
        .ParamForm = TReinfParentParam::Lookup,
        .ParamMessage = "O query params reinfR4020IdPgto é obrigatório.",
        .Parent = &TReinfR4020RendPgto::Storage,
        .Written = {{"REINF_R2040_ID_PGTO"},
                    {"NRPROC", V::Text},
                    {"INDORIGREC"},
                    {"CNPJORIGRECURSO", V::Text},
                    {"DESCRICAO", V::Text},
                    {"VLRDESPCUSTAS", V::Amount},
                    {"VLRDESPADVOGADOS", V::Amount}},
        .Matching = {"REINF_R2040_ID_PGTO", "NRPROC", "INDORIGREC", "CNPJORIGRECURSO"},
        .IdRule = TReinfIdRule::ByAction};
    return table;
}

const TModelTable& TReinfR4020PgtoProcJudAdv::ModelTable() {
    using T = TReinfR4020PgtoProcJudAdv;
    static const TModelTable table = MakeModelTable<T>(
        "TReinfR4020PgtoProcJudAdv", std::nullopt, std::nullopt,
        {JsonField(&T::Fid, "id", "id"), JsonField(&T::Fnomeadv, "nomeadv", "nomeadv"),
         JsonField(&T::Fnrinscadv, "nrinscadv", "nrinscadv"),
         JsonField(&T::Freinf_r2040_id_pgto_proc_jud, "reinf_r2040_id_pgto_proc_jud",
                   "reinfR2040IdPgtoProcJud"),
         JsonField(&T::Ftpinscadv, "tpinscadv", "tpinscadv"),
         JsonField(&T::Fvlradv, "vlradv", "vlradv")});
    return table;
}

const TReinfTable& TReinfR4020PgtoProcJudAdv::Storage() {
    using namespace ReinfR4020Detail;
    static const TReinfTable table{
        .Name = "REINF_R4020_PGTO_PROC_JUD_ADV",
        .EventTable = kEventTable,
        .Model = &TReinfR4020PgtoProcJudAdv::ModelTable,
        .ListMember = "reinfR4020PgtoProcJudAdvArray",
        .ViewColumns = {"ID", "REINF_R2040_ID_PGTO_PROC_JUD", "TPINSCADV", "NRINSCADV", "VLRADV",
                        "NOMEADV"},
        .ParentColumn = "REINF_R2040_ID_PGTO_PROC_JUD",
        .ParentParam = "reinfR4020IdPgtoProcJud",
        .ParamForm = TReinfParentParam::Lookup,
        .ParamMessage = "O query params reinfR4020IdPgtoProcJud é obrigatório.",
        .Parent = &TReinfR4020PgtoProcJud::Storage,
        .Written = {{"REINF_R2040_ID_PGTO_PROC_JUD"},
                    {"TPINSCADV"},
                    {"NRINSCADV", V::Text},
                    {"VLRADV", V::Amount},
                    {"NOMEADV", V::Text}},
        .Matching = {"REINF_R2040_ID_PGTO_PROC_JUD", "TPINSCADV", "NRINSCADV"},
        .IdRule = TReinfIdRule::ByAction};
    return table;
}

const TModelTable& TReinfR4020RendPgtoExt::ModelTable() {
    using T = TReinfR4020RendPgtoExt;
    static const TModelTable table = MakeModelTable<T>(
        "TReinfR4020RendPgtoExt", std::nullopt, std::nullopt,
        {JsonField(&T::Fbairro, "bairro", "bairro"), JsonField(&T::Fcidade, "cidade", "cidade"),
         JsonField(&T::Fcodpostal, "codpostal", "codpostal"),
         JsonField(&T::Fcomplem, "complem", "complem"),
         JsonField(&T::Fdsclograd, "dsclograd", "dsclograd"),
         JsonField(&T::Festado, "estado", "estado"),
         JsonField(&T::Ffrmtribut, "frmtribut", "frmtribut"), JsonField(&T::Fid, "id", "id"),
         JsonField(&T::Findnif, "indnif", "indnif"),
         JsonField(&T::Fnifbenef, "nifbenef", "nifbenef"),
         JsonField(&T::Fnrlograd, "nrlograd", "nrlograd"),
         JsonField(&T::Freinf_r4020_id_rend_pgto, "reinf_r4020_id_rend_pgto",
                   "reinfR4020IdRendPgto"),
         JsonField(&T::Frelfontpg, "relfontpg", "relfontpg"),
         JsonField(&T::Ftelef, "telef", "telef")});
    return table;
}

const TReinfTable& TReinfR4020RendPgtoExt::Storage() {
    using namespace ReinfR4020Detail;
    static const TReinfTable table{
        .Name = "REINF_R4020_REND_PGTO_EXT",
        .EventTable = kEventTable,
        .Model = &TReinfR4020RendPgtoExt::ModelTable,
        .ListMember = "reinfR4020RendPgtoExtArray",
        .ViewColumns = {"ID", "REINF_R4020_ID_REND_PGTO", "INDNIF", "NIFBENEF", "RELFONTPG",
                        "FRMTRIBUT", "DSCLOGRAD", "NRLOGRAD", "COMPLEM", "BAIRRO", "CIDADE",
                        "ESTADO", "CODPOSTAL", "TELEF"},
        .ParentColumn = "REINF_R4020_ID_REND_PGTO",
        .ParentParam = "reinfR4020IdPgto",
        .ParamForm = TReinfParentParam::Lookup,
        .ParamMessage = "O query params reinfR4020IdPgto é obrigatório.",
        .Parent = &TReinfR4020RendPgto::Storage,
        .Written = {{"REINF_R4020_ID_REND_PGTO"},
                    {"INDNIF"},
                    {"NIFBENEF", V::Text},
                    {"RELFONTPG"},
                    {"FRMTRIBUT", V::Text},
                    {"DSCLOGRAD", V::Text},
                    {"NRLOGRAD", V::Text},
                    {"COMPLEM", V::Text},
                    {"BAIRRO", V::Text},
                    {"CIDADE", V::Text},
                    {"ESTADO", V::Text},
                    {"CODPOSTAL", V::Text},
                    {"TELEF", V::Digits}},
        .Matching = {"REINF_R4020_ID_REND_PGTO", "INDNIF", "NIFBENEF"},
        .IdRule = TReinfIdRule::ByAction};
    return table;
}

const TReinfLevel& R4020Tree() {
    static const TReinfLevel tree{
        .ArrayName = "",
        .Table = &TReinfR4020::Storage(),
        .Create = [] { return std::make_shared<TReinfR4020Detalhe>(); },
        .Levels = {{
            .ArrayName = "rendimentoArray",
            .Table = &TReinfR4020Rendimento::Storage(),
            .Create = [] { return std::make_shared<TReinfR4020RendimentoDetalhe>(); },
            .Replace = TReinfReplace::Always,
            .Levels = {{
                .ArrayName = "rendPgtoArray",
                .Table = &TReinfR4020RendPgto::Storage(),
                .Create = [] { return std::make_shared<TReinfR4020RendPgtoDetalhe>(); },
                .Levels =
                    {{.ArrayName = "pgtoProcRetArray",
                      .Table = &TReinfR4020PgtoProcRet::Storage(),
                      .Create = [] { return std::make_shared<TReinfR4020PgtoProcRet>(); }},
                     {.ArrayName = "pgtoProcJudArray",
                      .Table = &TReinfR4020PgtoProcJud::Storage(),
                      .Create = [] { return std::make_shared<TReinfR4020PgtoProcJudDetalhe>(); },
                      .Levels = {{.ArrayName = "pgtoProcJudAdvArray",
                                  .Table = &TReinfR4020PgtoProcJudAdv::Storage(),
                                  .Create =
                                      [] {
                                          return std::make_shared<TReinfR4020PgtoProcJudAdv>();
                                      }}}},
                     {.ArrayName = "rendPgtoExtArray",
                      .Table = &TReinfR4020RendPgtoExt::Storage(),
                      .Create = [] { return std::make_shared<TReinfR4020RendPgtoExt>(); }}},
            }},
        }},
    };
    return tree;
}
