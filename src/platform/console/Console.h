// The console: one line-based command language for headless scripts, the
// in-game developer console and scenario tests.  The console registers its
// commands as it is made; each command answers Ok, Failed
// (an expectation did not hold) or BadScript (the line makes no sense).
#pragma once

#include <functional>
#include <iosfwd>
#include <map>
#include <string>
#include <vector>

#include "platform/console/ConsoleLexer.h"
#include "platform/console/ConsolePath.h"

namespace sb::console {

struct Reply {
    Outcome outcome = Outcome::Ok;
    std::string message;  // for Failed: "expected … got …"; for BadScript: what is wrong
};

// What the console needs of the program running it.
struct Host {
    std::function<void()> runFrame;                              // one frame of 1/60 s
    std::function<bool(const std::string& file)> screenshot;     // false: no window
    std::ostream* out = nullptr;                                 // `get` prints here
};

using Command = std::function<Reply(const std::vector<Word>& args, Host& host)>;

class Console {
public:
    static Console& Get();
    void Register(const std::string& name, Command command, std::string usage);
    Reply Execute(const std::string& line, Host& host);
    Reply Execute(const std::vector<Word>& words, Host& host);
    bool Knows(const std::string& command) const { return commands_.count(command) > 0; }
    std::string Help() const;
    // Sees every command as it starts and as it answers (a session recorder
    // listens: a command may run frames before it answers).
    class Observer {
    public:
        virtual ~Observer() = default;
        virtual void Starting(const std::vector<Word>& words) = 0;
        virtual void Answered(const std::vector<Word>& words, const Reply& reply) = 0;
    };
    void SetObserver(Observer* observer) { observer_ = observer; }

private:
    Console();
    struct Entry {
        Command run;
        std::string usage;
    };
    std::map<std::string, Entry> commands_;
    Observer* observer_ = nullptr;
};

Reply Ok();
Reply Failed(std::string message);
Reply BadScript(std::string message);

// Writes LINE and a line break to the host's output, when it has one, with its control bytes
// escaped (Printable): a value read from the game or a script's own words cannot drive the
// terminal, on stdout no more than on stderr.
void Print(Host& host, const std::string& line);

}  // namespace sb::console
