#pragma once
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "framework/Connection.hpp"
#include "framework/DataSet.hpp"

// One statement of a budget report as it is built: the SQL text, made only of fixed fragments
// and parameter markers, and the values bound to those markers. Every value from the request
// goes in through Bind (or through the procedure call and lists built on it), never as text.
class TBudgetStatement {
public:
    TBudgetStatement() = default;
    explicit TBudgetStatement(std::string ASql) : FSql(std::move(ASql)) {}

    // Appends a fixed fragment.
    TBudgetStatement& operator<<(const std::string& AFragment) {
        FSql += AFragment;
        return *this;
    }
    // A new marker (":P1", ":P2", ...) bound to AValue, to place into the text.
    std::string Bind(const TFieldValue& AValue);
    // "NAME(:Pi, ..., :Pj)": a call of the procedure with its typed arguments (numbers, texts,
    // dates, nulls), each bound. The argument lists are declared once per procedure.
    std::string Call(const std::string& AProcedure, const std::vector<TFieldValue>& AArguments);
    // ":Pi, :Pj": the integers of a list, each bound, for an IN (...).
    std::string List(const std::vector<int>& AValues);

    const std::string& Sql() const { return FSql; }
    const std::vector<std::pair<std::string, TFieldValue>>& Parameters() const {
        return FParameters;
    }

    // The statement on ADataSet (its earlier parameters dropped), not opened.
    void ApplyTo(IDataSet& ADataSet) const;
    // A new query of AConnection with the statement, opened when AOpen.
    std::shared_ptr<IDataSet> Query(IConnection& AConnection, bool AOpen = true) const;

private:
    std::string FSql;
    std::vector<std::pair<std::string, TFieldValue>> FParameters;
};
