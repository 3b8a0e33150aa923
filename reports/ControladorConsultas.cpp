#include "reports/ControladorConsultas.hpp"

const TModelTable& TControladorConsultas::ModelTable() {
    using T = TControladorConsultas;
    static const TModelTable table = MakeModelTable<T>(
        "TControladorConsultas", std::nullopt, std::nullopt,
        {JsonField(&T::Fcodigo, "codigo", "codigo"),
         JsonField(&T::Fdescricao, "descricao", "descricao"),
         JsonField(&T::Fgrupo, "grupo", "grupo"),
         JsonField(&T::Fliquidado_ate_mes, "liquidado_ate_mes", "liquidadoAteMes"),
         JsonField(&T::Fliquidado_mes, "liquidado_mes", "liquidadoMes"),
         JsonField(&T::FID, "id", "id")});
    return table;
}

const TModelTable& TControladorConsultasRec::ModelTable() {
    using T = TControladorConsultasRec;
    static const TModelTable table = MakeModelTable<T>(
        "TControladorConsultasRec", std::nullopt, std::nullopt,
        {JsonField(&T::Fcodigo_formatado, "codigo_formatado", "codigoFormatado"),
         JsonField(&T::Freo_descricao, "reo_descricao", "reoDescricao"),
         JsonField(&T::Fvalor, "valor", "valor")});
    return table;
}
