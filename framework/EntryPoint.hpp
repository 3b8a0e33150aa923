#pragma once
#include <functional>
#include <stdexcept>
#include <string>
#include <utility>

// A call a library makes into a later one it cannot include: the lower library declares the
// entry point (its signature and what it does, in words), the later library binds the work
// once at start-up (TRegisterRouters::BindEntryPoints), before any thread calls it. Until it
// is bound, a call raises "<what> ainda não está disponível nesta versão.".
//
//     // domain/registries: declared
//     inline TEntryPoint<double(THorseRequest&, IConnection&)> SaldoFinal{
//         "A consulta do saldo final da conta corrente"};
//     // domain/treasury, at start-up: bound
//     SaldoFinal.Bind([](THorseRequest& Req, IConnection& C) { return ...; });
template <typename TSignature>
class TEntryPoint;

template <typename TResult, typename... TArgs>
class TEntryPoint<TResult(TArgs...)> {
public:
    explicit TEntryPoint(std::string AWhat) : FWhat(std::move(AWhat)) {}

    void Bind(std::function<TResult(TArgs...)> AWork) { FWork = std::move(AWork); }
    bool Bound() const { return static_cast<bool>(FWork); }

    TResult operator()(TArgs... AArgs) const {
        if (!FWork)
            throw std::runtime_error(FWhat + " ainda não está disponível nesta versão.");
        return FWork(std::forward<TArgs>(AArgs)...);
    }

private:
    std::string FWhat;
    std::function<TResult(TArgs...)> FWork;
};
