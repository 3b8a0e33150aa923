/*
 * Builds the bank rows of lot postings and splits a posted value among funding sources. The two
 * functions share no state: a caller fills in what BankRow leaves open, such as the value, and can
 * take that value from Shares.
 */
#include "domain/lots/IpcLoteBanco.hpp"

#include <cmath>

#include "framework/FirebirdLiterals.hpp"
#include "framework/ModelBase.hpp"

namespace TIpcLoteBanco {

TConCcLancamentos BankRow(int AExeAno, int AEntCodigo, int ACocCodigo, int ALvrRazao,
                          int AIdLvrDiario, const std::string& AData, int ADia, int AMes,
                          const std::string& AHistorico) {
    TConCcLancamentos b;
    b.Fccl_nlanc = kNullInt;
    b.Fexe_ano = AExeAno;
    b.Fent_codigo = AEntCodigo;
    b.Fcoc_codigo = ACocCodigo;
    b.Flvr_lanc_razao = ALvrRazao;
    b.Fid_lvrdiario = AIdLvrDiario;
    b.Fccl_lanc_manual = 0;
    b.Fccl_numero_cheque = 0;
    b.Fccl_cheque_ticado = 1;
    b.Fdoc_codigo = 3;
    b.Fccl_numero_doc.clear();
    b.Fccl_data = AData;
    b.Fccl_ticagem_data = AData;
    b.Fccl_dia = ADia;
    b.Fmes_mes = AMes;
    b.Fccl_historico = AHistorico;
    return b;
}

std::vector<double> Shares(double AValor, const std::vector<double>& APercentages) {
    std::vector<double> shares;
    const double total = std::fabs(AValor);
    double taken = 0;
    for (size_t i = 0; i < APercentages.size(); ++i) {
        double share =
            std::fabs(TLibFunctions::TotalSemArredondar(AValor * APercentages[i] / 100, 2));
        // The rest is a whole number of cents: rounded, so that 10.00 - 6.66 stays 3.34.
        if (i + 1 == APercentages.size())
            share = std::round((total - taken) * 100) / 100;
        taken += share;
        shares.push_back(share);
    }
    return shares;
}

}  // namespace TIpcLoteBanco
