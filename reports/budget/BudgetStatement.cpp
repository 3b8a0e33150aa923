/*
 * Builds SQL whose values travel as named parameters. Bind stores a value and returns its marker,
 * and Call and List return text made of such markers; the caller must still append that text.
 * ApplyTo and Query then pass the SQL and its values on together.
 */
#include "reports/budget/BudgetStatement.hpp"

std::string TBudgetStatement::Bind(const TFieldValue& AValue) {
    const std::string name = "P" + std::to_string(FParameters.size() + 1);
    FParameters.emplace_back(name, AValue);
    return ":" + name;
}

std::string TBudgetStatement::Call(const std::string& AProcedure,
                                   const std::vector<TFieldValue>& AArguments) {
    std::string text = AProcedure + "(";
    for (size_t i = 0; i < AArguments.size(); ++i) {
        if (i > 0)
            text += ", ";
        text += Bind(AArguments[i]);
    }
    return text + ")";
}

std::string TBudgetStatement::List(const std::vector<int>& AValues) {
    std::string text;
    for (int value : AValues) {
        if (!text.empty())
            text += ", ";
        text += Bind(value);
    }
    // An empty list gives IN (NULL), which is valid SQL and matches no row, where IN () would be a
    // syntax error.
    return text.empty() ? "NULL" : text;
}

void TBudgetStatement::ApplyTo(IDataSet& ADataSet) const {
    ADataSet.clearParameters();
    for (const auto& [name, value] : FParameters) ADataSet.addParameter(name, value);
    ADataSet.setSQL(FSql, false);
}

std::shared_ptr<IDataSet> TBudgetStatement::Query(IConnection& AConnection, bool AOpen) const {
    auto query = AConnection.GetDataSet(FSql, false);
    for (const auto& [name, value] : FParameters) query->addParameter(name, value);
    if (AOpen)
        query->open();
    return query;
}
