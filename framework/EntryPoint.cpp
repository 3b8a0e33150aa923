#include "framework/EntryPoint.hpp"

#include <algorithm>

// Entry points are statics of the libraries, constructed before main and destroyed after it;
// the list is made by the first of them, so it outlives them all.
std::vector<const TEntryPointBase*>& TEntryPoints::List() {
    static std::vector<const TEntryPointBase*> list;
    return list;
}

TEntryPointBase::TEntryPointBase(std::string AWhat) : FWhat(std::move(AWhat)) {
    TEntryPoints::List().push_back(this);
}

TEntryPointBase::~TEntryPointBase() {
    auto& list = TEntryPoints::List();
    list.erase(std::remove(list.begin(), list.end(), this), list.end());
}

void TEntryPointBase::RaiseUnbound() const {
    // The start refuses to run with an unbound point: reaching this is a fault of the build.
    throw std::logic_error(FWhat + ": chamada sem ligação na inicialização.");
}

std::vector<std::string> TEntryPoints::Unbound() {
    std::vector<std::string> unbound;
    for (const TEntryPointBase* point : List())
        if (!point->IsBound())
            unbound.push_back(point->What());
    return unbound;
}

std::vector<std::string> TEntryPoints::All() {
    std::vector<std::string> all;
    for (const TEntryPointBase* point : List()) all.push_back(point->What());
    return all;
}

std::string TEntryPoints::Refusal() {
    const std::vector<std::string> unbound = Unbound();
    if (unbound.empty())
        return "";
    std::string text =
        "A inicialização foi interrompida: estas chamadas não foram ligadas na inicialização: ";
    for (size_t i = 0; i < unbound.size(); ++i) text += (i ? "; " : "") + unbound[i];
    return text + ".";
}
