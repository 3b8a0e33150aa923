#include "domain/accounting/RegistroGeracaoDAO.hpp"

TRegistroGeracao& TRegistroGeracaoDAO::AppendEditRecord(TRegistroGeracao& ARegistroGeracao,
                                                        TTipoAcaoGravar ATipoAcaoGravar) {
    auto dataSet = Fconnection.GetDataSet(
        " UPDATE OR INSERT INTO REGISTRO_GERACAO ( EXE_ANO, ENT_CODIGO, DATA, USUARIO, "
        "ID_PROTOCOLO ) VALUES ( :EXE_ANO, :ENT_CODIGO, CURRENT_TIMESTAMP, :USUARIO, "
        ":ID_PROTOCOLO ) MATCHING ( EXE_ANO, ENT_CODIGO, USUARIO ) returning EXE_ANO, ENT_CODIGO",
        false);
    dataSet->addParameter("EXE_ANO", ARegistroGeracao.Fexe_ano)
        .addParameter("ENT_CODIGO", ARegistroGeracao.Fent_codigo)
        .addParameter("USUARIO", ARegistroGeracao.Fusuario)
        .addParameter("ID_PROTOCOLO", ARegistroGeracao.Fid_protocolo)
        .open();
    auto& rows = dataSet->DataSet();
    rows.First();
    if (!rows.Eof()) {
        ARegistroGeracao.Fexe_ano = static_cast<int>(rows.ValueByName("EXE_ANO").AsInteger());
        ARegistroGeracao.Fent_codigo = static_cast<int>(rows.ValueByName("ENT_CODIGO").AsInteger());
    }
    return ARegistroGeracao;
}
