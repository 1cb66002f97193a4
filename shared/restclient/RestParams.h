#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace Restclient {

// One name and value, sent as their bytes stand.
struct TRestParam
{
    std::string Name;
    std::string Value;
};

class TRestParamsList
{
public:
    // index below GetCount().
    const TRestParam& GetItem(std::size_t index) const { return FItems[index]; }
    std::size_t GetCount() const { return FItems.size(); }
    bool IsEmpty() const { return FItems.empty(); }
    void Add(std::string name, std::string value) { FItems.push_back({std::move(name), std::move(value)}); }

private:
    std::vector<TRestParam> FItems;
};

enum class TRestBodyKind
{
    Stream = 0,
    Text = 1,
};

// A request body: a text, or the bytes of a stream (copied whole when the body is made).
struct TRestBody
{
    TRestBodyKind Kind = TRestBodyKind::Text;
    std::string Text;
    std::string Stream;
};

class TRestBodyList
{
public:
    const TRestBody& GetItem(std::size_t index) const { return FItems[index]; }
    std::size_t GetCount() const { return FItems.size(); }
    const TRestBody& AddText(std::string text)
    {
        return FItems.emplace_back(TRestBody{TRestBodyKind::Text, std::move(text), {}});
    }
    const TRestBody& AddStream(std::string bytes)
    {
        return FItems.emplace_back(TRestBody{TRestBodyKind::Stream, {}, std::move(bytes)});
    }

private:
    std::vector<TRestBody> FItems;
};

} // namespace Restclient
