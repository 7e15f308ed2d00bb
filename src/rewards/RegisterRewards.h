// Installs what pays a watched video's reward into the ads manager; called once as the
// program starts (docs/architecture.md).
#pragma once

namespace sb {

void RegisterRewards();

}  // namespace sb
