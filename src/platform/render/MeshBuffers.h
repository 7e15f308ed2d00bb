// The primitives on the GPU and the per-frame instance buffer they are drawn with.
// Attribute locations: 0 position, 1 normal, 2-5 model matrix columns, 6 colour.
#pragma once

#include "platform/render/InstanceBatch.h"
#include "platform/render/MeshGeometry.h"

#include <array>
#include <epoxy/gl.h>

namespace sb::render {

class MeshBuffers {
public:
    MeshBuffers() = default;
    ~MeshBuffers();
    MeshBuffers(const MeshBuffers&) = delete;
    MeshBuffers& operator=(const MeshBuffers&) = delete;

    void Create();
    void UploadInstances(const std::vector<InstanceData>& instances);

    // One instanced draw of a range of the uploaded instances; returns the triangles drawn.
    long Draw(Mesh mesh, InstanceRange range, MeshDetail detail = MeshDetail::Full) const;

private:
    struct GpuMesh {
        GLuint vertexArray = 0, vertices = 0, indices = 0;
        GLsizei indexCount = 0;
    };
    static void Upload(const MeshData& data, GpuMesh& mesh);

    std::array<std::array<GpuMesh, kMeshCount>, kMeshDetailCount> meshes_{};  // [detail][mesh]
    GLuint instances_ = 0;
    std::size_t instanceCapacity_ = 0;  // in instances
};

}  // namespace sb::render
