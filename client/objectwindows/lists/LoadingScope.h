#pragma once

// Marks a list window as loading for the scope's life: filters that a load refills report
// changes the window must not answer with another query. Scopes nest; the outermost one clears
// the flag, also when the load raises. GUI thread only.
namespace Velmocommons {

class TLoadingScope
{
public:
    explicit TLoadingScope(bool& loading) : m_loading(loading), m_outer(!loading) { m_loading = true; }
    ~TLoadingScope()
    {
        if (m_outer) {
            m_loading = false;
        }
    }
    TLoadingScope(const TLoadingScope&) = delete;
    TLoadingScope& operator=(const TLoadingScope&) = delete;

private:
    bool& m_loading;
    bool m_outer;
};

} // namespace Velmocommons
