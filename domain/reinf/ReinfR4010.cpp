#include "domain/reinf/ReinfR4010.hpp"

#include "domain/reinf/ReinfPaymentHeader.hpp"

namespace ReinfR4010Detail {

using V = TReinfValue;

constexpr const char* kEventTable = "REINF_R4010";

// A new record of a level: T itself for a leaf, its detail class otherwise.
template <typename T>
std::shared_ptr<TModelBase> New() {
    return std::make_shared<T>();
}

}  // namespace ReinfR4010Detail

const TModelTable& TReinfR4010::ModelTable() {
    using T = TReinfR4010;
    static const TModelTable table = MakeModelTable<T>(
        "TReinfR4010", std::nullopt, std::nullopt,
        TReinfPaymentHeader::Fields<T>(
            JsonField(&T::Fben_cpfbenef, "ben_cpfbenef", "benCpfbenef"),
            {JsonField(&T::Fws_evento_id, "ws_evento_id", "wsEventoId"),
             JsonField(&T::Fws_protocolo, "ws_protocolo", "wsProtocolo"),
             JsonField(&T::Fws_recibo, "ws_recibo", "wsRecibo")}));
    return table;
}

const TReinfTable& TReinfR4010::Storage() {
    using namespace ReinfR4010Detail;
    static const TReinfTable table{
        .Name = kEventTable,
        .EventTable = kEventTable,
        .Model = &TReinfR4010::ModelTable,
        .ListMember = "reinfR4010Array",
        .ViewColumns = TReinfPaymentHeader::ViewColumns("BEN_CPFBENEF"),
        .Written = TReinfPaymentHeader::Written("BEN_CPFBENEF", true),
        .Matching = TReinfPaymentHeader::Matching("BEN_CPFBENEF"),
        .IdRule = TReinfIdRule::ById,
        .Check = TReinfDeletionCheck::Event};
    return table;
}

const TModelTable& TReinfR4010Dep::ModelTable() {
    using T = TReinfR4010Dep;
    static const TModelTable table = MakeModelTable<T>(
        "TReinfR4010Dep", std::nullopt, std::nullopt,
        {JsonField(&T::Fcpfdep, "cpfdep", "cpfdep"),
         JsonField(&T::Fdescrdep, "descrdep", "descrdep"), JsonField(&T::Fid, "id", "id"),
         JsonField(&T::Fid_r4010, "id_r4010", "idR4010"),
         JsonField(&T::Fnomedep, "nomedep", "nomedep"),
         JsonField(&T::Freldep, "reldep", "reldep")});
    return table;
}

const TReinfTable& TReinfR4010Dep::Storage() {
    using namespace ReinfR4010Detail;
    static const TReinfTable table{
        .Name = "REINF_R4010_DEP",
        .EventTable = kEventTable,
        .Model = &TReinfR4010Dep::ModelTable,
        .ListMember = "reinfR4010DepArray",
        .ViewColumns = {"ID", "ID_R4010", "CPFDEP", "RELDEP", "NOMEDEP", "DESCRDEP"},
        .ParentColumn = "ID_R4010",
        .ParentParam = "idR4010",
        .ParamForm = TReinfParentParam::RequiredField,
        .ParamMessage = "O query params idR4010 é obrigatório",
        .Parent = &TReinfR4010::Storage,
        .Written = {{"ID_R4010"},
                    {"CPFDEP", V::Digits},
                    {"RELDEP"},
                    {"NOMEDEP", V::Text},
                    {"DESCRDEP", V::Text}},
        .Matching = {"ID_R4010", "CPFDEP"},
        .IdRule = TReinfIdRule::Never};
    return table;
}

const TReinfLevel& R4010Tree() {
    using namespace ReinfR4010Detail;
    // The payment's levels, in the order they are read, written and answered.
    static const std::vector<TReinfLevel> paymentLevels{
        {.ArrayName = "rendPgtoDedDetalheArray",
         .Table = &TReinfR4010RendPgtoDed::Storage(),
         .Create = New<TReinfR4010RendPgtoDedDetalhe>,
         .Levels = {{.ArrayName = "benefPenArray",
                     .Table = &TReinfR4010BenefPen::Storage(),
                     .Create = New<TReinfR4010BenefPen>}}},
        {.ArrayName = "rendPgtoIsentoArray",
         .Table = &TReinfR4010RendPgtoIsento::Storage(),
         .Create = New<TReinfR4010RendPgtoIsento>},
        {.ArrayName = "rendPgtoProcRetDetalheArray",
         .Table = &TReinfR4010RendPgtoProcRet::Storage(),
         .Create = New<TReinfR4010RendPgtoProcRetDetalhe>,
         .Levels = {{.ArrayName = "rendProcRetSuspDetalheArray",
                     .Table = &TReinfR4010RendProcRetSusp::Storage(),
                     .Create = New<TReinfR4010RendProcRetSuspDetalhe>,
                     .Levels = {{.ArrayName = "procSuspBenefPenArray",
                                 .Table = &TReinfR4010ProcSuspBenefPen::Storage(),
                                 .Create = New<TReinfR4010ProcSuspBenefPen>}}}}},
        {.ArrayName = "rendPgtoRraDetalheArray",
         .Table = &TReinfR4010RendPgtoRra::Storage(),
         .Create = New<TReinfR4010RendPgtoRraDetalhe>,
         .Levels = {{.ArrayName = "rendPgtoRraAdvArray",
                     .Table = &TReinfR4010RendPgtoRraAdv::Storage(),
                     .Create = New<TReinfR4010RendPgtoRraAdv>}}},
        {.ArrayName = "rendPgtoProcJudDetalheArray",
         .Table = &TReinfR4010RendPgtoProcJud::Storage(),
         .Create = New<TReinfR4010RendPgtoProcJudDetalhe>,
         .Levels = {{.ArrayName = "rendPProcJudAdvArray",
                     .Table = &TReinfR4010RendPProcJudAdv::Storage(),
                     .Create = New<TReinfR4010RendPProcJudAdv>}}},
        {.ArrayName = "rendPgtoExtArray",
         .Table = &TReinfR4010RendPgtoExt::Storage(),
         .Create = New<TReinfR4010RendPgtoExt>},
    };
    static const TReinfLevel tree{
        .ArrayName = "",
        .Table = &TReinfR4010::Storage(),
        .Create = New<TReinfR4010Detalhe>,
        .Levels =
            {{.ArrayName = "depArray",
              .Table = &TReinfR4010Dep::Storage(),
              .Create = New<TReinfR4010Dep>,
              .Replace = TReinfReplace::Always},
             {.ArrayName = "rendDetalheArray",
              .Table = &TReinfR4010Rend::Storage(),
              .Create = New<TReinfR4010RendDetalhe>,
              .Replace = TReinfReplace::WhenCarried,
              .Levels = {{.ArrayName = "rendPgtoDetalheArray",
                          .Table = &TReinfR4010RendPgto::Storage(),
                          .Create = New<TReinfR4010RendPgtoDetalhe>,
                          .Levels = paymentLevels}}},
             // A body with plans replaces the stored ones; absent or empty, they stay.
             {.ArrayName = "opSaudeDetalheArray",
              .Table = &TReinfR4010OpSaude::Storage(),
              .Create = New<TReinfR4010OpSaudeDetalhe>,
              .Replace = TReinfReplace::WhenCarried,
              .Levels = {{.ArrayName = "opSaudeReembArray",
                          .Table = &TReinfR4010OpSaudeReemb::Storage(),
                          .Create = New<TReinfR4010OpSaudeReemb>},
                         {.ArrayName = "opDependplDetalheArray",
                          .Table = &TReinfR4010OpDependpl::Storage(),
                          .Create = New<TReinfR4010OpDependplDetalhe>,
                          .Levels = {{.ArrayName = "opDependplDepArray",
                                      .Table = &TReinfR4010OpDependplDep::Storage(),
                                      .Create = New<TReinfR4010OpDependplDep>}}}}}},
    };
    return tree;
}
