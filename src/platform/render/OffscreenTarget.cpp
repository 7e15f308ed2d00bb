// Framebuffer object with colour and depth renderbuffers.
#include "platform/render/OffscreenTarget.h"

namespace sb::render {

OffscreenTarget::~OffscreenTarget() { Release(); }

// Resetting the names to zero makes a repeated call harmless, which Create and the destructor rely
// on.
void OffscreenTarget::Release() {
    if (framebuffer_ != 0) glDeleteFramebuffers(1, &framebuffer_);
    if (colour_ != 0) glDeleteRenderbuffers(1, &colour_);
    if (depth_ != 0) glDeleteRenderbuffers(1, &depth_);
    framebuffer_ = colour_ = depth_ = 0;
    size_ = {0, 0};
}

bool OffscreenTarget::Create(glm::ivec2 size) {
    // Releasing first lets Create be called again for another size; a refused size therefore also
    // leaves the target empty.
    Release();
    if (size.x <= 0 || size.y <= 0) return false;
    GLint previous = 0;
    // Building the framebuffer has to bind it, so the current binding is remembered and put back
    // on success and failure alike.
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &previous);

    glGenRenderbuffers(1, &colour_);
    glBindRenderbuffer(GL_RENDERBUFFER, colour_);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, size.x, size.y);
    glGenRenderbuffers(1, &depth_);
    glBindRenderbuffer(GL_RENDERBUFFER, depth_);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, size.x, size.y);
    glGenFramebuffers(1, &framebuffer_);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, colour_);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, depth_);
    bool complete = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
    glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(previous));
    if (!complete) {
        // Drops the half-built objects, so after a failure Size() is zero in both directions.
        Release();
        return false;
    }
    size_ = size;
    return true;
}

// Until Create succeeds the name is 0, which selects the default framebuffer.
void OffscreenTarget::Bind() const { glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_); }

void OffscreenTarget::BindWindow() { glBindFramebuffer(GL_FRAMEBUFFER, 0); }

}  // namespace sb::render
