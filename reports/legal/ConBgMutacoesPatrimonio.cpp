#include "reports/legal/ConBgMutacoesPatrimonio.hpp"

#include "reports/legal/AnnexInputs.hpp"

const TModelTable& TConBgMutacoesPatrimonio::ModelTable() {
    using T = TConBgMutacoesPatrimonio;
    static const TModelTable table = MakeModelTable<T>(
        "TConBgMutacoesPatrimonio", std::nullopt, std::nullopt,
        {JsonField(&T::Fid, "id", "id"), JsonField(&T::Fexe_ano, "exe_ano", "exeAno"),
         JsonField(&T::Fent_codigo, "ent_codigo", "entCodigo"),
         JsonField(&T::Flinha, "linha", "linha"),
         JsonField(&T::Fpatrimonio_social, "patrimonio_social", "patrimonioSocial"),
         JsonField(&T::Fadiantamento, "adiantamento", "adiantamento"),
         JsonField(&T::Freserva_capital, "reserva_capital", "reservaCapital"),
         JsonField(&T::Fajustes, "ajustes", "ajustes"),
         JsonField(&T::Freserva_lucros, "reserva_lucros", "reservaLucros"),
         JsonField(&T::Fdemais_reservas, "demais_reservas", "demaisReservas"),
         JsonField(&T::Fresultados_acumulados, "resultados_acumulados", "resultadosAcumulados"),
         JsonField(&T::Facoes_cotas, "acoes_cotas", "acoesCotas"),
         JsonField(&T::Ftotal, "total", "total"),
         JsonField(&T::Fdescricao, "descricao", "descricao")});
    return table;
}

long long TConBgMutacoesPatrimonio::SomaArmazenada() const {
    long long cents = 0;
    for (double amount : {Fpatrimonio_social, Fadiantamento, Freserva_capital, Fajustes,
                          Freserva_lucros, Fdemais_reservas, Fresultados_acumulados, Facoes_cotas})
        cents += TAnnexInputs::StoredCents(amount);
    return cents;
}

