// A completion event of an ad service: listeners subscribe with a handler and
// get a token back to unsubscribe with.  A listener may unsubscribe while the
// event is being raised.
#pragma once

#include <functional>
#include <string_view>
#include <utility>
#include <vector>

namespace sb {

class AdEvent {
public:
    using Handler = std::function<void(std::string_view network, std::string_view placement)>;

    int Subscribe(Handler handler);
    void Unsubscribe(int token);
    void Raise(std::string_view network, std::string_view placement);
    size_t ListenerCount() const { return listeners_.size(); }
    void Clear() { listeners_.clear(); }

private:
    std::vector<std::pair<int, Handler>> listeners_;
    int nextToken_ = 1;
};

}  // namespace sb
