// Uploading primitives and streaming instance data for instanced draws.
#include "platform/render/MeshBuffers.h"

#include "platform/render/MeshGeometry.h"

#include <cstddef>
#include <cstdint>

namespace sb::render {
namespace {

// A mat4 attribute takes one location per column, so kModel covers 2 to 5 and the next attribute
// starts at 6.
constexpr GLuint kPosition = 0, kNormal = 1, kModel = 2, kColour = 6;

// With a buffer bound, glVertexAttribPointer reads its pointer argument as a byte offset into that
// buffer.
const void* ByteOffset(std::size_t bytes) {
    return reinterpret_cast<const void*>(static_cast<std::uintptr_t>(bytes));
}

}  // namespace

// Deleting needs the OpenGL context that made these objects to be current still. A zero vertex
// array marks a mesh that was never uploaded.
MeshBuffers::~MeshBuffers() {
    for (auto& detail : meshes_)
        for (GpuMesh& mesh : detail) {
            if (mesh.vertexArray == 0) continue;
            glDeleteVertexArrays(1, &mesh.vertexArray);
            glDeleteBuffers(1, &mesh.vertices);
            glDeleteBuffers(1, &mesh.indices);
        }
    if (instances_ != 0) glDeleteBuffers(1, &instances_);
}

void MeshBuffers::Create() {
    glGenBuffers(1, &instances_);
    for (int d = 0; d < kMeshDetailCount; ++d)
        for (int m = 0; m < kMeshCount; ++m)
            Upload(BuildMesh(static_cast<Mesh>(m), static_cast<MeshDetail>(d)), meshes_[d][m]);
    // Unbinding keeps later index buffer bindings from altering the mesh uploaded last.
    glBindVertexArray(0);
}

// Records the mesh's own buffers and attribute layout in its vertex array, so that Draw has only
// to bind that and aim the instance attributes.
void MeshBuffers::Upload(const MeshData& data, GpuMesh& mesh) {
    glGenVertexArrays(1, &mesh.vertexArray);
    glBindVertexArray(mesh.vertexArray);

    glGenBuffers(1, &mesh.vertices);
    glBindBuffer(GL_ARRAY_BUFFER, mesh.vertices);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(data.vertices.size() * sizeof(MeshVertex)),
                 data.vertices.data(), GL_STATIC_DRAW);
    glEnableVertexAttribArray(kPosition);
    // The call captures whichever buffer is bound to GL_ARRAY_BUFFER, so the vertex buffer has to
    // be bound before it.
    glVertexAttribPointer(kPosition, 3, GL_FLOAT, GL_FALSE, sizeof(MeshVertex),
                          ByteOffset(offsetof(MeshVertex, position)));
    glEnableVertexAttribArray(kNormal);
    glVertexAttribPointer(kNormal, 3, GL_FLOAT, GL_FALSE, sizeof(MeshVertex),
                          ByteOffset(offsetof(MeshVertex, normal)));

    glGenBuffers(1, &mesh.indices);
    // The index buffer binding is part of the vertex array's state, so the vertex array must stay
    // bound here.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, mesh.indices);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(data.indices.size() * sizeof(std::uint16_t)),
                 data.indices.data(), GL_STATIC_DRAW);
    mesh.indexCount = static_cast<GLsizei>(data.indices.size());

    // A divisor of 1 advances the attribute once per instance instead of once per vertex. The
    // pointers are left to Draw, as they depend on the range drawn.
    for (GLuint column = 0; column < 4; ++column) {
        glEnableVertexAttribArray(kModel + column);
        glVertexAttribDivisor(kModel + column, 1);
    }
    glEnableVertexAttribArray(kColour);
    glVertexAttribDivisor(kColour, 1);
}

void MeshBuffers::UploadInstances(const std::vector<InstanceData>& instances) {
    glBindBuffer(GL_ARRAY_BUFFER, instances_);
    if (instances.size() > instanceCapacity_) {
        // Growing by half again spares a resize for each small increase: 100 instances reserve
        // room for 150, and the next growth comes at 151, to 226.
        instanceCapacity_ = instances.size() + instances.size() / 2;
    }
    // Re-specifying the store each frame lets the driver hand out fresh memory instead of
    // waiting for last frame's draws to finish reading it.
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(instanceCapacity_ * sizeof(InstanceData)), nullptr,
                 GL_STREAM_DRAW);
    if (!instances.empty())
        glBufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(instances.size() * sizeof(InstanceData)),
                        instances.data());
}

// The range counts instances within the last UploadInstances call, so a new upload replaces what
// earlier ranges referred to.
long MeshBuffers::Draw(Mesh mesh, InstanceRange range, MeshDetail detail) const {
    if (range.count <= 0) return 0;
    const GpuMesh& gpu = meshes_[static_cast<int>(detail)][static_cast<int>(mesh)];
    glBindVertexArray(gpu.vertexArray);
    glBindBuffer(GL_ARRAY_BUFFER, instances_);
    // Pointing the instance attributes at this mesh's range stands in for a base instance,
    // which OpenGL ES 3 does not have.
    std::size_t base = static_cast<std::size_t>(range.first) * sizeof(InstanceData);
    for (GLuint column = 0; column < 4; ++column)
        glVertexAttribPointer(kModel + column, 4, GL_FLOAT, GL_FALSE, sizeof(InstanceData),
                              ByteOffset(base + offsetof(InstanceData, model) + column * sizeof(glm::vec4)));
    glVertexAttribPointer(kColour, 4, GL_FLOAT, GL_FALSE, sizeof(InstanceData),
                          ByteOffset(base + offsetof(InstanceData, colour)));
    glDrawElementsInstanced(GL_TRIANGLES, gpu.indexCount, GL_UNSIGNED_SHORT, nullptr, range.count);
    // Three indices make a triangle: a box has 36, so ten boxes count as 120 triangles.
    return static_cast<long>(gpu.indexCount / 3) * range.count;
}

}  // namespace sb::render
