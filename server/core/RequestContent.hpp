#pragma once
#include <map>
#include <string>

#include "framework/RequestRef.hpp"

class THorseRequest;

// A dictionary of request values (headers, query or route parameters) with names lower-cased.
class TRequestValue : public std::map<std::string, std::string> {
public:
    TRequestValue& Dictionary() { return *this; }
    const TRequestValue& Dictionary() const { return *this; }
    // The stored value of a name, or an empty text.
    std::string Value(const std::string& name) const;
};

// A snapshot of a request (params, body, headers, query, path) that jobs, protocols and
// reports carry instead of the live request, which is gone when they run.
class TRequestContent : public TRequestView {
public:
    // With a request, copies it at once: names lower-cased, values unchanged, and the body
    // as compact JSON text when it is JSON (otherwise byte for byte).
    explicit TRequestContent(THorseRequest* AReq = nullptr, bool AFreeHashCode = false);

    TRequestValue params;
    std::string body;
    TRequestValue header;
    TRequestValue query;
    bool FreeHashCode = false;
    std::string PathInfo;
    THorseRequest* RequestReference = nullptr;  // not owned

    // A compact JSON object of one string member per entry; empty text for an empty map.
    static std::string ToJsonString(const TRequestValue& AValue);

    // What the helpers below this layer read of it (TRequestView).
    bool Stored() const override { return true; }
    const std::string& Path() const override { return PathInfo; }
    const std::map<std::string, std::string>& QueryValues() const override { return query; }
    std::string HeaderValue(const std::string& AName) const override { return header.Value(AName); }
    void StoreHeader(const std::string& AName, const std::string& AValue) override;
    bool TokenChecked() const override { return false; }
    std::string PeerAddress() const override { return {}; }
};
