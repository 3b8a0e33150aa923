#include "domain/contracts/ConEngenheiroDAO.hpp"

#include <stdexcept>

#include "domain/creditors/RegisterListRead.hpp"
#include "framework/Ascii.hpp"
#include "framework/Numbering.hpp"

std::shared_ptr<TConEngenheirosList> TConEngenheiroDAO::getConEngenheiroDAO(TRequestRef Req) {
    static const std::string kSelect =
        "SELECT ENG_CODIGO, ENG_CPF, ENG_NOME, ENG_REGCREA FROM CON_ENGENHEIRO";
    return TRegisterListRead::Read<TConEngenheiro>(Req, FConnection, kSelect,
                                                   kConEngenheirosMember,
                                                   TRegisterListRead::TListPaging::Paged);
}

TConEngenheiro& TConEngenheiroDAO::AppendEditRecord(TConEngenheiro& AEngenheiro,
                                                    TTipoAcaoGravar ATipoAcaoGravar) {
    AEngenheiro.Feng_cpf = TAscii::Trim(AEngenheiro.Feng_cpf);
    AEngenheiro.Feng_nome = TAscii::Trim(AEngenheiro.Feng_nome);
    AEngenheiro.Feng_regcrea = TAscii::Trim(AEngenheiro.Feng_regcrea);
    const auto store = [&](const std::string& ASql, int ACode) {
        FConnection.ExecuteSql(ASql, {ACode, AEngenheiro.Feng_cpf, AEngenheiro.Feng_nome,
                                      AEngenheiro.Feng_regcrea});
    };
    const std::string columns = "ENG_CODIGO, ENG_CPF, ENG_NOME, ENG_REGCREA";
    if (ATipoAcaoGravar == TTipoAcaoGravar::tpPost) {
        // A plain INSERT: the key refuses a code a concurrent insert took, and the next one is
        // tried, so a new engineer never overwrites another.
        AEngenheiro.Feng_codigo = TNumbering::InsertWithNextNumber(
            FConnection, "CON_ENGENHEIRO", "ENG_CODIGO", [&](int ACode) {
                store("INSERT INTO CON_ENGENHEIRO (" + columns + ") VALUES (?, ?, ?, ?)", ACode);
            });
    } else {
        store("UPDATE OR INSERT INTO CON_ENGENHEIRO (" + columns +
                  ") VALUES (?, ?, ?, ?) MATCHING (ENG_CODIGO)",
              AEngenheiro.Feng_codigo);
    }
    return AEngenheiro;
}

bool TConEngenheiroDAO::DeleteRecordById(int Aid) {
    return FConnection.ExecuteSql("DELETE FROM CON_ENGENHEIRO WHERE ENG_CODIGO = ?", {Aid}) > 0;
}

TReturnError TConEngenheiroDAO::VerificaExclusao(int Aid) {
    TReturnError errors = TReturnError::New();
    try {
        auto rows = FConnection.GetDataSet(
            "SELECT FIRST 1 ID FROM CON_OBRA_ENGENHEIRO WHERE OBR_ENG_CODIGO = :CODIGO", false);
        rows->addParameter("CODIGO", Aid).open();
        if (!rows->DataSet().IsEmpty())
            errors.add(nullptr, "undefined",
                       "O sistema não pode permitir a exclusão do registro porque está associado"
                       " a uma Obra.");
        errors.status = errors.errorCount() == 0;
    } catch (const std::exception& e) {
        errors.status = false;
        errors.add(nullptr, "undefined", e.what());
    }
    return errors;
}

int TConEngenheiroDAO::verificaExisteCPF(const std::string& ACpf) {
    auto rows = FConnection.GetDataSet(
        "SELECT FIRST 1 ENG_CODIGO FROM CON_ENGENHEIRO WHERE ENG_CPF = :CPF ORDER BY ENG_CODIGO",
        false);
    rows->addParameter("CPF", TAscii::Trim(ACpf)).open();
    TClientDataSet& row = rows->DataSet();
    if (row.IsEmpty())
        return 0;
    row.First();
    return static_cast<int>(row.ValueByName("ENG_CODIGO").AsInteger());
}
