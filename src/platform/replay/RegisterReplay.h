// Names the replays' console words (`replay watch|speed|skip|wait|check|status`) to the
// console; called once as the program starts (docs/architecture.md).
#pragma once

namespace sb {

void RegisterReplay();

}  // namespace sb
