#include "domain/accounting/ConNclivrosDiarioDAO.hpp"

#include <stdexcept>
#include <string>
#include <vector>

#include "domain/creditors/CreditorValues.hpp"
#include "server/core/KvDadosCompetencia.hpp"

namespace ConNclivrosDiarioDAODetail {

constexpr const char* kColumns =
    " ID_NCLIVRO, ENT_CODIGO, EXE_ANO, MES, DATA, HISTORICO, VALOR, CDEVENTO, TABELA,"
    " CONTA_GERADA, DATAMOD, USUARIO, ID_TABELA, ID_LIVROSEQ, ENT_CODIGO2, NCLVR_LCTO2 ";
// The values after ID_NCLIVRO: CONTA_GERADA 'N', DATAMOD today and ID_LIVROSEQ 0 are fixed.
constexpr const char* kMarks = "?, ?, ?, ?, ?, ?, ?, ?, 'N', CURRENT_DATE, ?, ?, 0, ?, ?";

// New entries that find their generator id already taken try the next one this many times.
constexpr int kNewIdAttempts = 20;

}  // namespace ConNclivrosDiarioDAODetail

TConNclivrosDiario& TConNclivrosDiarioDAO::AppendEditRecord(TConNclivrosDiario& E,
                                                            TTipoAcaoGravar, TRequestRef Req) {
    using namespace ConNclivrosDiarioDAODetail;
    using namespace TCreditorValues;
    TKvDadosCompetencia dados;
    GetDadosCompetencia(Req, dados);
    const std::vector<TFieldValue> values = {
        Integer(E.Fent_codigo), Integer(E.Fexe_ano),     Integer(E.Fmes),
        Date(E.Fdata),          Text(E.Fhistorico),      E.Fvalor,
        PositiveOrZero(E.Fcdevento), Text(E.Ftabela),    dados.idusuario,
        Integer(E.Fid_tabela),  Positive(E.Fent_codigo2), Positive(E.Fnclvr_lcto2)};
    const bool isNew = E.Fid_nclivro == kNullInt || E.Fid_nclivro < 1;
    std::shared_ptr<IDataSet> stored;
    auto run = [&](const std::string& ASql, const std::vector<TFieldValue>& AValues) {
        auto dataSet = Fconnection.GetDataSet(ASql, false);
        for (size_t i = 0; i < AValues.size(); ++i)
            dataSet->addParameter("V" + std::to_string(i + 1), AValues[i]);
        dataSet->open();
        return dataSet;
    };
    // Named markers :V1... in the order of the values.
    auto marks = [](const std::string& APattern) {
        std::string out;
        int n = 0;
        for (char c : APattern)
            out += c == '?' ? ":V" + std::to_string(++n) : std::string(1, c);
        return out;
    };
    if (isNew) {
        const std::string sql = std::string("INSERT INTO CON_NCLIVROS_DIARIO (") + kColumns +
                                ") VALUES (GEN_ID(GEN_CON_NCLIVROS_DIARIO, 1), " +
                                marks(kMarks) + ") RETURNING ID_NCLIVRO";
        for (int attempt = 1;; ++attempt) {
            try {
                stored = run(sql, values);
                break;
            } catch (const TDatabaseError& e) {
                if (!e.IsUniqueViolation() || attempt >= kNewIdAttempts)
                    throw;
            }
        }
    } else {
        std::vector<TFieldValue> withId = {E.Fid_nclivro};
        withId.insert(withId.end(), values.begin(), values.end());
        stored = run(std::string(" UPDATE OR INSERT INTO CON_NCLIVROS_DIARIO ( ") + kColumns +
                         ") VALUES (" + marks(std::string("?, ") + kMarks) +
                         ") MATCHING ( ID_NCLIVRO, ENT_CODIGO, EXE_ANO ) RETURNING  ID_NCLIVRO",
                     withId);
    }
    auto& rows = stored->DataSet();
    rows.First();
    if (!rows.Eof())
        E.Fid_nclivro = static_cast<int>(rows.ValueByName("ID_NCLIVRO").AsInteger());
    return E;
}

bool TConNclivrosDiarioDAO::DeleteRecordById(TRequestRef Req, int Aid) {
    TKvDadosCompetencia dados;
    GetDadosCompetencia(Req, dados);
    try {
        return Fconnection.ExecuteSql(
                   " DELETE FROM CON_NCLIVROS_DIARIO WHERE ID_NCLIVRO= ? and ENT_CODIGO = ?"
                   " and EXE_ANO = ?",
                   {Aid, dados.entidade, dados.exercicio}) > 0;
    } catch (const std::exception& e) {
        throw std::runtime_error(e.what());
    }
}
