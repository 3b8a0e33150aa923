#pragma once
#include <functional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

// A call a library makes into a later one it cannot include: the lower library declares the
// entry point (its signature and what it does, in words), the later library binds the work
// once at start-up (TRegisterRouters::BindEntryPoints), before any thread calls it.
//
//     // domain/registries: declared
//     inline TEntryPoint<double(THorseRequest&, IConnection&)> SaldoFinal{
//         "A consulta do saldo final da conta corrente"};
//     // domain/treasury, at start-up: bound
//     SaldoFinal.Bind([](THorseRequest& Req, IConnection& C) { return ...; });
//
// Every entry point enters one list when it is constructed (TEntryPoints). After binding, the
// start reads the list: a server with an unbound point does not listen, and a job child with
// one ends its protocol, both naming each point (TEntryPoints::Unbound). A caller therefore
// never asks whether a point is bound: it calls it.
class TEntryPointBase {
public:
    explicit TEntryPointBase(std::string AWhat);
    virtual ~TEntryPointBase();
    TEntryPointBase(const TEntryPointBase&) = delete;
    TEntryPointBase& operator=(const TEntryPointBase&) = delete;

    // What the call does, in words ("O envio do empenho ao e-Sfinge").
    const std::string& What() const { return FWhat; }

protected:
    virtual bool IsBound() const = 0;
    [[noreturn]] void RaiseUnbound() const;

private:
    friend class TEntryPoints;
    std::string FWhat;
};

// The list of every entry point of the program.
class TEntryPoints {
public:
    // What each unbound entry point does, in the order they were constructed.
    static std::vector<std::string> Unbound();
    // What every entry point does, bound or not.
    static std::vector<std::string> All();
    // The start-up's refusal when an entry point is unbound: "A inicialização foi interrompida:
    // ... sem ligação: <what>; <what>."; empty when every point is bound.
    static std::string Refusal();

private:
    friend class TEntryPointBase;
    static std::vector<const TEntryPointBase*>& List();
};

template <typename TSignature>
class TEntryPoint;

template <typename TResult, typename... TArgs>
class TEntryPoint<TResult(TArgs...)> final : public TEntryPointBase {
public:
    explicit TEntryPoint(std::string AWhat) : TEntryPointBase(std::move(AWhat)) {}

    void Bind(std::function<TResult(TArgs...)> AWork) { FWork = std::move(AWork); }

    TResult operator()(TArgs... AArgs) const {
        if (!FWork)
            RaiseUnbound();
        return FWork(std::forward<TArgs>(AArgs)...);
    }

protected:
    bool IsBound() const override { return static_cast<bool>(FWork); }

private:
    std::function<TResult(TArgs...)> FWork;
};
