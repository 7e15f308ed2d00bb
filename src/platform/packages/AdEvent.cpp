// Completion events of the simulated ad services.
#include "platform/packages/AdEvent.h"

#include <algorithm>

namespace sb {

int AdEvent::Subscribe(Handler handler) {
    const int token = nextToken_++;
    listeners_.emplace_back(token, std::move(handler));
    return token;
}

void AdEvent::Unsubscribe(int token) {
    std::erase_if(listeners_, [token](const auto& l) { return l.first == token; });
}

void AdEvent::Raise(std::string_view network, std::string_view placement) {
    // A handler may unsubscribe itself or others; raise to the listeners as they were.
    const auto listeners = listeners_;
    for (const auto& [token, handler] : listeners) {
        const bool stillSubscribed = std::any_of(listeners_.begin(), listeners_.end(),
                                                 [t = token](const auto& l) { return l.first == t; });
        if (stillSubscribed) handler(network, placement);
    }
}

}  // namespace sb
