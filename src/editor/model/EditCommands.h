// The editor from the console: `edit open|close`, `edit select NAME`, `edit place TEMPLATE X
// Y Z [NAME]`, `edit set PATH VALUE`, `edit delete NAME`, `edit duplicate`, `edit undo`,
// `edit redo`, `edit save [FILE]`; and the readings `Editor.open`, `Editor.selection`,
// `Editor.undoDepth`, `Editor.dirty`, `Editor.file` (docs/editor.md).
#pragma once

namespace sb::editor {

// Once; later calls do nothing.
void RegisterEditCommands();

}  // namespace sb::editor
