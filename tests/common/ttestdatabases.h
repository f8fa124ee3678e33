#pragma once

// The program's stations and sensors databases, opened in the test's isolated root as start-up opens them
// before any page exists, for a fixture that stands for the running program: a page, a station or a tool
// without them would only fail on every statement. One that is already open is left as it is (a test may
// have opened its own file first); those opened here are closed again at the end of the scope.
class TTestDatabases
{
public:
    TTestDatabases();
    ~TTestDatabases();
    TTestDatabases(const TTestDatabases &) = delete;
    TTestDatabases &operator=(const TTestDatabases &) = delete;

private:
    bool m_stationsOpened = false;
    bool m_sensorsOpened = false;
};
