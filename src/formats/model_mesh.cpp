/*
 * Reads a .4ds model's materials and frame tree into a ModelMesh for a preview, and turns each
 * frame's position, scale and rotation into matrices. ReadModelMesh reads the material section
 * first, copies colours and texture names into the model, then has a FrameWalker read the frames
 * from where the materials end. The walker reads through a Cursor, which checks that the file
 * holds each count before taking its bytes. Only LOD 0 of each mesh is kept; other LODs and the
 * skin, morph, sector, occluder, target and joint blocks are checked and passed over. A parent or
 * instance may only name an earlier frame, so WorldTransforms can compose matrices in one pass in
 * file order.
 */
#include "model_mesh.h"
#include "model.h"
#include "model_materials.h"

#include <bit>
#include <cmath>
#include <string>
#include <vector>

namespace velmaro::formats {

using namespace mesh;

namespace {

constexpr std::size_t kVec3Size = 12;
constexpr std::size_t kQuatSize = 16;
constexpr std::size_t kFaceSize = 6;
// A vertex is position and normal (three f32 each, at 0 and 12), then u and v at 24: 32 bytes.
constexpr std::size_t kVertexSize = 32;
constexpr std::size_t kVertexNormalOffset = 12;
constexpr std::size_t kVertexUvOffset = 24;
// Reported only, by one public description: read as a standard mesh, but unchecked.
constexpr std::uint8_t kVisualLitObject = 1;
// A LOD that reuses LOD 0's positions and normals stores only u and v for each of its vertices.
constexpr std::uint16_t kSharedVertices = 0xFFFF;
constexpr std::size_t kSharedVertexSize = 8;
constexpr std::size_t kRenderFlagsSize = 2;
constexpr std::size_t kLodDistanceSize = 4;
constexpr std::size_t kBillboardSize = 5; // u32 axis, u8 mode
constexpr std::size_t kLensPositionSize = 4;
constexpr std::size_t kBoxSize = 2 * kVec3Size;
constexpr std::size_t kMatrixSize = 64;
constexpr std::size_t kJointSize = kMatrixSize + 4; // the matrix and the joint id
constexpr std::size_t kTargetFlagsSize = 2;
constexpr std::size_t kSkinJointParentSize = 4;
constexpr std::size_t kMorphTargetVertexSize = 2 * kVec3Size;
constexpr std::size_t kMorphBoxSize = 3 * kVec3Size + 4; // minimum, maximum, centre, radius
constexpr std::uint8_t kMorphRegionFlag = 1;
constexpr std::size_t kSectorFlagsSize = 8;
// A portal: u8 corner count, u32 flags, two f32 ranges, the plane's normal and distance.
constexpr std::size_t kPortalSize = 1 + 4 + 4 + 4 + kVec3Size + 4;
// The shortest frame: a target without links and with empty names, a header without render flags.
constexpr std::size_t kMinFrameSize = 1 + 2 + 2 * kVec3Size + kQuatSize + 1 + 1 + 1 + kTargetFlagsSize + 1;
// Of everything inside the frames, only the high byte of the last face group's material may be
// missing at the end of a file.
constexpr std::size_t kMissingFrameBytes = 1;

// The float whose bits are the 32-bit value LoadLe32 gives; NaN and infinities pass through, so
// callers test Finite where a value must be usable.
float F32(const std::uint8_t* p)
{
    return std::bit_cast<float>(static_cast<std::uint32_t>(LoadLe32(p)));
}

// Low byte first: the bytes 0x34 0x12 give 0x1234.
std::uint16_t U16(const std::uint8_t* p)
{
    return static_cast<std::uint16_t>(p[0] | (p[1] << 8));
}

Vec3 Vec3At(const std::uint8_t* p)
{
    return {F32(p), F32(p + 4), F32(p + 8)};
}

bool Finite(const Vec3& v)
{
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

// Counts go into a fault's numbers as signed 64-bit values.
std::int64_t Number(std::uint64_t n)
{
    return static_cast<std::int64_t>(n);
}

// Checked reads in file order, over the bytes of one model, with the two short ends real files
// have: the final animation flag missing, or that and the high byte of the last face group's
// material number.
class Cursor {
public:
    // `reader` is held by reference and must outlive the cursor.
    Cursor(const ByteReader& reader, std::size_t offset)
        : m_reader(reader)
        , m_offset(offset)
    {}

    std::size_t offset() const { return m_offset; }

    // Every check ends here; being noreturn, a failed check never falls through to the read it
    // guards.
    [[noreturn]] void fail(std::size_t offset, FormatFault fault, std::vector<std::int64_t> numbers = {}) const
    {
        m_reader.fail(-1, offset, fault, std::move(numbers));
    }

    // `count` items of `size` bytes each, refused before anything is read or taken for them when
    // the file cannot hold them.
    const std::uint8_t* take(std::uint64_t count, std::size_t size)
    {
        const std::size_t total = m_reader.size();
        // After a cut material number nothing more may be taken. This is tested first because the
        // cut leaves m_offset one past the end, where total - m_offset would wrap.
        if (m_cut)
            fail(total - 1, FormatFault::EndsEarly, {Number(total), 2});
        const std::uint64_t left = total - m_offset;
        // Dividing instead of multiplying keeps a huge u32 count from overflowing: with 100 bytes
        // left and size 32, 100 / 32 = 3, so count 3 passes and count 4 fails.
        if (count > left / size)
            fail(m_offset, FormatFault::EndsEarly, {Number(total), Number(count * size)});
        const std::uint8_t* bytes = m_reader.data().data() + m_offset;
        m_offset += static_cast<std::size_t>(count * size);
        return bytes;
    }
    void skip(std::uint64_t count, std::size_t size) { (void)take(count, size); }

    std::uint8_t u8() { return *take(1, 1); }
    std::uint16_t u16() { return U16(take(1, 2)); }
    std::uint32_t u32() { return static_cast<std::uint32_t>(LoadLe32(take(1, 4))); }
    // A length byte of 0 gives an empty string and takes no further bytes.
    std::string name()
    {
        const std::size_t length = u8();
        const std::uint8_t* bytes = take(length, 1);
        return std::string(reinterpret_cast<const char*>(bytes), length);
    }

    // A face group's material number, whose high byte real files may lack at their very end: read
    // as 0, and nothing may follow but the missing animation flag.
    std::uint16_t materialNumber()
    {
        // Exactly one byte left: it is taken as the low byte and the offset still moves by 2. With
        // a 1000-byte file at offset 999, byte 999 is returned and the offset becomes 1001.
        if (!m_cut && m_offset + 1 == m_reader.size()) {
            m_cut = true;
            m_offset += 2;
            return m_reader.u8(m_offset - 2);
        }
        return u16();
    }

    // The final animation flag, 0 when the file ends before it.
    std::uint8_t animationFlag()
    {
        // Also 0 after a cut, so the file may end before the flag in either short form.
        if (m_cut || m_offset == m_reader.size())
            return 0;
        return u8();
    }

private:
    const ByteReader& m_reader;
    std::size_t m_offset;
    bool m_cut = false; // the last material number lacked its high byte
};

// Walks the frame section once, filling the frames and meshes of `model`. The material count is
// taken from model.materials when it is built, so the materials must be filled in before.
class FrameWalker {
public:
    FrameWalker(const ByteReader& reader, std::size_t offset, ModelMesh& model)
        : m_reader(reader)
        , m_cursor(reader, offset)
        , m_model(model)
        , m_materials(model.materials.size())
    {}

    void walk()
    {
        const std::size_t countOffset = m_cursor.offset();
        m_frameCount = m_cursor.u16();
        // The limit is checked before the count is multiplied or reserved, so both stay small.
        if (m_frameCount > kMaxFrames)
            m_cursor.fail(countOffset, FormatFault::ModelTooLarge,
                          {Number(m_frameCount), Number(kMaxFrames), static_cast<std::int64_t>(ModelSize::Frames)});
        const std::size_t left = m_reader.size() - m_cursor.offset();
        // Each frame needs at least kMinFrameSize (49) bytes. Ten frames need 490: with 489 left
        // they pass through the one missing byte allowed, with 488 they are refused before any
        // frame is read.
        if (m_frameCount * kMinFrameSize > left + kMissingFrameBytes)
            m_cursor.fail(m_cursor.offset(), FormatFault::EndsEarly,
                          {Number(m_reader.size()), Number(m_frameCount * kMinFrameSize)});
        m_model.frames.reserve(m_frameCount);
        // Frames are numbered from 1, as parents, instances and links name them; 0 there means
        // none.
        for (std::size_t k = 1; k <= m_frameCount; ++k)
            frame(k);
        (void)m_cursor.animationFlag();
    }

private:
    void frame(std::size_t k)
    {
        ModelFrame& frame = m_model.frames.emplace_back();
        const auto number = static_cast<std::int64_t>(k);
        const std::size_t typeOffset = m_cursor.offset();
        frame.type = m_cursor.u8();
        // A type outside these six is refused before any more of the frame is read.
        switch (frame.type) {
        case kFrameVisual:
        case kFrameSector:
        case kFrameDummy:
        case kFrameTarget:
        case kFrameJoint:
        case kFrameOccluder: break;
        default: m_cursor.fail(typeOffset, FormatFault::UnknownFrame, {number, frame.type});
        }
        if (frame.type == kFrameVisual) {
            const std::size_t visualOffset = m_cursor.offset();
            frame.visualType = m_cursor.u8();
            // Only visual frames carry a visual type and two render flag bytes, read before the
            // parent.
            if (frame.visualType == kVisualLitObject || frame.visualType > kVisualLensFlare)
                m_cursor.fail(visualOffset, FormatFault::VisualType, {number, frame.visualType});
            m_cursor.skip(1, kRenderFlagsSize);
        }
        const std::size_t parentOffset = m_cursor.offset();
        frame.parent = m_cursor.u16();
        // Only an earlier frame or 0: frame 3 may name 0, 1 or 2, and 3 or more is refused.
        // WorldTransforms relies on this order.
        if (frame.parent >= k)
            m_cursor.fail(parentOffset, FormatFault::FrameReference, {number, Number(frame.parent)});

        const std::size_t transformOffset = m_cursor.offset();
        // Position, scale and the four rotation floats are taken as one 40-byte block.
        const std::uint8_t* transform = m_cursor.take(1, 2 * kVec3Size + kQuatSize);
        frame.position = Vec3At(transform);
        frame.scale = Vec3At(transform + kVec3Size);
        for (std::size_t i = 0; i < 4; ++i)
            frame.rotation[i] = F32(transform + 2 * kVec3Size + 4 * i);
        if (!Finite(frame.position))
            m_cursor.fail(transformOffset, FormatFault::NotFinite, {number});
        if (!Finite(frame.scale))
            m_cursor.fail(transformOffset + kVec3Size, FormatFault::NotFinite, {number});
        double length = 0;
        for (const float q : frame.rotation) {
            if (!std::isfinite(q))
                m_cursor.fail(transformOffset + 2 * kVec3Size, FormatFault::NotFinite, {number});
            length += double(q) * double(q);
        }
        // An all-zero rotation has no direction to normalise and is refused like a non-finite one.
        if (length == 0)
            m_cursor.fail(transformOffset + 2 * kVec3Size, FormatFault::NotFinite, {number});
        frame.culling = m_cursor.u8();
        frame.name = m_cursor.name();
        frame.parameters = m_cursor.name();

        // The type-specific tail; the default cannot be reached, as the type was checked above.
        switch (frame.type) {
        case kFrameVisual: visual(k, frame); break;
        case kFrameSector: sector(); break;
        case kFrameDummy: m_cursor.skip(1, kBoxSize); break;
        case kFrameTarget: target(k); break;
        case kFrameJoint: m_cursor.skip(1, kJointSize); break;
        case kFrameOccluder: occluder(); break;
        default: break;
        }
    }

    void visual(std::size_t k, ModelFrame& frame)
    {
        // A lens flare has no MESH block, only its glows.
        if (frame.visualType == kVisualLensFlare) {
            lensFlare(k);
            return;
        }
        meshBlock(k, frame);
        if (frame.visualType == kVisualBillboard) {
            // A billboard's axis and mode follow the mesh, for an instance as well.
            m_cursor.skip(1, kBillboardSize);
            return;
        }
        // An instance carries neither skin nor morph.
        if (frame.instance)
            return;
        if (frame.visualType == kVisualSingleMesh || frame.visualType == kVisualSingleMorph) {
            // One skin block for each LOD, in LOD order, each checked against that LOD's vertex
            // count.
            for (const std::size_t vertices : m_lodVertices)
                skin(k, vertices);
        }
        if (frame.visualType == kVisualSingleMorph || frame.visualType == kVisualMorph)
            morph(k);
    }

    // The MESH block: an instance of an earlier frame's geometry, or LODs of its own, of which
    // LOD 0 is kept.
    void meshBlock(std::size_t k, ModelFrame& frame)
    {
        const auto number = static_cast<std::int64_t>(k);
        const std::size_t instanceOffset = m_cursor.offset();
        // A nonzero value names the frame whose mesh this one shares, and nothing more of the
        // block follows.
        const std::size_t instance = m_cursor.u16();
        if (instance != 0) {
            if (instance >= k)
                m_cursor.fail(instanceOffset, FormatFault::FrameReference, {number, Number(instance)});
            const ModelFrame& source = m_model.frames[instance - 1];
            // The source must own a mesh, not share one, so each instance points straight at a
            // stored mesh: frame 5 naming frame 2, whose mesh is 0, gets mesh 0.
            if (source.mesh < 0 || source.instance)
                m_cursor.fail(instanceOffset, FormatFault::MeshInstance, {number, Number(instance)});
            frame.mesh = source.mesh;
            frame.instance = true;
            return;
        }

        const std::size_t lodCountOffset = m_cursor.offset();
        const std::size_t lodCount = m_cursor.u8();
        if (lodCount > kMaxLods)
            m_cursor.fail(lodCountOffset, FormatFault::ModelTooLarge,
                          {Number(lodCount), Number(kMaxLods), static_cast<std::int64_t>(ModelSize::Lods)});
        // Cleared per mesh so that skins and shared-vertex LODs see this mesh's counts only.
        m_lodVertices.clear();
        Mesh mesh;
        for (std::size_t lod = 0; lod < lodCount; ++lod)
            m_lodVertices.push_back(this->lod(k, lod == 0 ? &mesh : nullptr));
        // A mesh is stored even with 0 LODs; it is then empty.
        m_model.meshes.push_back(std::move(mesh));
        frame.mesh = static_cast<int>(m_model.meshes.size() - 1);
    }

    // One LOD, kept in `kept` (LOD 0) or only walked and checked. Returns its vertex count.
    std::size_t lod(std::size_t k, Mesh* kept)
    {
        const auto number = static_cast<std::int64_t>(k);
        m_cursor.skip(1, kLodDistanceSize);
        const std::size_t countOffset = m_cursor.offset();
        const std::uint16_t stored = m_cursor.u16();
        // Any other stored count is at most 0xFFFE, so it needs no separate per-LOD limit.
        static_assert(kMaxVertices >= kSharedVertices - 1, "a LOD's u16 vertex count stays within the limit");
        std::size_t vertices = stored;
        if (stored == kSharedVertices) {
            // LOD 0 has no earlier LOD to share with, so a shared count there is refused.
            if (kept != nullptr)
                m_cursor.fail(countOffset, FormatFault::SharedVertices, {number});
            vertices = m_lodVertices.front();
            m_cursor.skip(vertices, kSharedVertexSize);
        } else if (kept != nullptr) {
            // Only LOD 0 counts towards the model's vertex total; the other LODs are not kept.
            m_modelVertices += vertices;
            if (m_modelVertices > kMaxModelVertices)
                m_cursor.fail(countOffset, FormatFault::ModelTooLarge,
                              {Number(m_modelVertices), Number(kMaxModelVertices),
                               static_cast<std::int64_t>(ModelSize::ModelVertices)});
            const std::size_t first = m_cursor.offset();
            // The take checks that the file holds every vertex before the vector is resized, so a
            // false count cannot cause a large allocation.
            const std::uint8_t* p = m_cursor.take(vertices, kVertexSize);
            kept->vertices.resize(vertices);
            for (std::size_t i = 0; i < vertices; ++i, p += kVertexSize) {
                MeshVertex& vertex = kept->vertices[i];
                vertex.position = Vec3At(p);
                // Positions must be finite; normals and u, v are copied unchecked.
                if (!Finite(vertex.position))
                    m_cursor.fail(first + i * kVertexSize, FormatFault::NotFinite, {number});
                vertex.normal = Vec3At(p + kVertexNormalOffset);
                vertex.u = F32(p + kVertexUvOffset);
                vertex.v = F32(p + kVertexUvOffset + 4);
            }
        } else {
            // Other LODs: only their positions are checked, nothing is stored.
            const std::size_t first = m_cursor.offset();
            const std::uint8_t* p = m_cursor.take(vertices, kVertexSize);
            for (std::size_t i = 0; i < vertices; ++i, p += kVertexSize) {
                if (!Finite(Vec3At(p)))
                    m_cursor.fail(first + i * kVertexSize, FormatFault::NotFinite, {number});
            }
        }

        const std::size_t groups = m_cursor.u8();
        if (kept != nullptr)
            kept->groups.reserve(groups);
        for (std::size_t g = 0; g < groups; ++g) {
            const std::size_t faceCountOffset = m_cursor.offset();
            const std::size_t faces = m_cursor.u16();
            if (kept != nullptr) {
                // As with vertices, only the kept LOD adds to the triangle total.
                m_model.triangleCount += faces;
                if (m_model.triangleCount > kMaxModelTriangles)
                    m_cursor.fail(faceCountOffset, FormatFault::ModelTooLarge,
                                  {Number(m_model.triangleCount), Number(kMaxModelTriangles),
                                   static_cast<std::int64_t>(ModelSize::ModelTriangles)});
            }
            const std::size_t first = m_cursor.offset();
            const std::uint8_t* p = m_cursor.take(faces, kFaceSize);
            FaceGroup* group = kept != nullptr ? &kept->groups.emplace_back() : nullptr;
            if (group != nullptr)
                group->faces.resize(faces);
            for (std::size_t f = 0; f < faces; ++f) {
                for (std::size_t corner = 0; corner < 3; ++corner, p += 2) {
                    const std::uint16_t index = U16(p);
                    // An index must name a vertex of this LOD; a shared LOD uses LOD 0's count.
                    if (index >= vertices)
                        m_cursor.fail(first + kFaceSize * f + 2 * corner, FormatFault::FaceIndex,
                                      {number, index, Number(vertices)});
                    if (group != nullptr)
                        group->faces[f][corner] = index;
                }
            }
            const std::size_t materialOffset = m_cursor.offset();
            // May be the file's short end; 0 is accepted, and materials are numbered from 1 up to
            // the count.
            const std::uint16_t material = m_cursor.materialNumber();
            if (material > m_materials)
                m_cursor.fail(materialOffset, FormatFault::MaterialNumber, {number, material, Number(m_materials)});
            if (group != nullptr)
                group->material = material;
        }
        return vertices;
    }

    // A SKIN block for a LOD of `vertices` vertices: walked, its counts checked.
    void skin(std::size_t k, std::size_t vertices)
    {
        const std::size_t start = m_cursor.offset();
        const std::size_t joints = m_cursor.u8();
        // The first u32 starts the sum; each joint then adds two counts, the second also giving
        // its number of 4-byte weights. For 100 vertices, 20 plus joints of 30 and 10 and of 25
        // and 15 gives 100 and passes.
        std::uint64_t moved = m_cursor.u32();
        m_cursor.skip(1, kBoxSize);
        for (std::size_t j = 0; j < joints; ++j) {
            m_cursor.skip(1, kMatrixSize);
            moved += m_cursor.u32();
            const std::uint32_t weighted = m_cursor.u32();
            moved += weighted;
            m_cursor.skip(1, kSkinJointParentSize + kBoxSize);
            m_cursor.skip(weighted, 4);
        }
        // At most 511 u32 values are added, so the 64-bit sum cannot overflow.
        if (moved != vertices)
            m_cursor.fail(start, FormatFault::SkinCounts,
                          {static_cast<std::int64_t>(k), Number(moved), Number(vertices)});
    }

    // A MORPH block: walked, its region flags checked.
    void morph(std::size_t k)
    {
        const std::size_t targets = m_cursor.u8();
        // Without targets the block is that single count byte.
        if (targets == 0)
            return;
        const std::size_t regions = m_cursor.u8();
        const std::size_t lods = m_cursor.u8();
        // One entry for each region of each LOD; an entry with 0 vertices has nothing after its
        // count.
        for (std::size_t r = 0; r < regions * lods; ++r) {
            const std::size_t vertices = m_cursor.u16();
            if (vertices == 0)
                continue;
            // Each vertex has two Vec3s per target; the product is taken in 64 bits and checked by
            // take.
            m_cursor.skip(std::uint64_t{vertices} * targets, kMorphTargetVertexSize);
            const std::size_t flagOffset = m_cursor.offset();
            const std::uint8_t flag = m_cursor.u8();
            if (flag != kMorphRegionFlag)
                m_cursor.fail(flagOffset, FormatFault::MorphRegion, {static_cast<std::int64_t>(k), flag});
            // The region's vertex indices, two bytes each, follow its flag.
            m_cursor.skip(vertices, 2);
        }
        m_cursor.skip(1, kMorphBoxSize);
    }

    void lensFlare(std::size_t k)
    {
        const std::size_t glows = m_cursor.u8();
        for (std::size_t g = 0; g < glows; ++g) {
            m_cursor.skip(1, kLensPositionSize);
            const std::size_t materialOffset = m_cursor.offset();
            const std::uint16_t material = m_cursor.u16();
            // Unlike a face group, a glow must name a material: 0 is refused.
            if (material == 0 || material > m_materials)
                m_cursor.fail(materialOffset, FormatFault::MaterialNumber,
                              {static_cast<std::int64_t>(k), material, Number(m_materials)});
        }
    }

    void sector()
    {
        m_cursor.skip(1, kSectorFlagsSize);
        surface();
        m_cursor.skip(1, kBoxSize);
        const std::size_t portals = m_cursor.u8();
        for (std::size_t p = 0; p < portals; ++p) {
            const std::size_t corners = m_cursor.u8();
            // The corner count is already read, so one byte less of the fixed portal fields
            // remains.
            m_cursor.skip(1, kPortalSize - 1);
            m_cursor.skip(corners, kVec3Size);
        }
    }

    void occluder() { surface(); }

    // u32 vertex count V, u32 face count F, V positions, F faces: a sector's or an occluder's.
    void surface()
    {
        const std::uint32_t vertices = m_cursor.u32();
        const std::uint32_t faces = m_cursor.u32();
        // Both u32 counts are checked by take against the bytes left before anything is skipped;
        // face indices are not checked.
        m_cursor.skip(vertices, kVec3Size);
        m_cursor.skip(faces, kFaceSize);
    }

    // A target's links may point at later frames, and 0 (found once in a real file) at none.
    void target(std::size_t k)
    {
        m_cursor.skip(1, kTargetFlagsSize);
        const std::size_t links = m_cursor.u8();
        for (std::size_t i = 0; i < links; ++i) {
            const std::size_t linkOffset = m_cursor.offset();
            const std::size_t link = m_cursor.u16();
            // Any frame number up to the count, later ones included, and 0 are accepted.
            if (link > m_frameCount)
                m_cursor.fail(linkOffset, FormatFault::FrameReference, {static_cast<std::int64_t>(k), Number(link)});
        }
    }

    const ByteReader& m_reader;
    Cursor m_cursor;
    ModelMesh& m_model;
    // The number of materials, the highest material number a face group or glow may name.
    std::size_t m_materials;
    std::size_t m_frameCount = 0;
    // The sum of LOD 0 vertex counts over every mesh read so far.
    std::size_t m_modelVertices = 0;
    // The vertex counts of the LODs of the mesh just read, for its skin blocks and shared vertices.
    std::vector<std::size_t> m_lodVertices;
};

} // namespace

// A 3x4 row-major affine matrix: the 3x3 part, then the translation in column 3.
Vec3 Transform::apply(const Vec3& p) const
{
    return {m[0][0] * p.x + m[0][1] * p.y + m[0][2] * p.z + m[0][3],
            m[1][0] * p.x + m[1][1] * p.y + m[1][2] * p.z + m[1][3],
            m[2][0] * p.x + m[2][1] * p.y + m[2][2] * p.z + m[2][3]};
}

// As apply, without the translation, for normals and other directions.
Vec3 Transform::applyToDirection(const Vec3& d) const
{
    return {m[0][0] * d.x + m[0][1] * d.y + m[0][2] * d.z, m[1][0] * d.x + m[1][1] * d.y + m[1][2] * d.z,
            m[2][0] * d.x + m[2][1] * d.y + m[2][2] * d.z};
}

// result.apply(p) equals apply(other.apply(p)): `other` acts first, then this matrix. Only this
// matrix's translation is added outright; other's translation reaches column 3 through the 3x3
// product.
Transform Transform::then(const Transform& other) const
{
    Transform result;
    for (std::size_t row = 0; row < 3; ++row) {
        for (std::size_t column = 0; column < 4; ++column) {
            float sum = column == 3 ? m[row][3] : 0.0F;
            for (std::size_t i = 0; i < 3; ++i)
                sum += m[row][i] * other.m[i][column];
            result.m[row][column] = sum;
        }
    }
    return result;
}

Transform LocalTransform(const ModelFrame& frame)
{
    // The first stored component is taken as w.
    double w = frame.rotation[0];
    double x = frame.rotation[1];
    double y = frame.rotation[2];
    double z = frame.rotation[3];
    const double length = std::sqrt(w * w + x * x + y * y + z * z);
    // A zero or non-finite length falls back to no rotation, for frames that did not come through
    // the reader's checks.
    if (length > 0 && std::isfinite(length)) {
        w /= length;
        x /= length;
        y /= length;
        z /= length;
    } else {
        w = 1;
        x = y = z = 0;
    }
    // The transpose of the usual matrix of (w, x, y, z): the game turns the other way round.
    const double r[3][3] = {{1 - 2 * (y * y + z * z), 2 * (x * y + w * z), 2 * (x * z - w * y)},
                            {2 * (x * y - w * z), 1 - 2 * (x * x + z * z), 2 * (y * z + w * x)},
                            {2 * (x * z + w * y), 2 * (y * z - w * x), 1 - 2 * (x * x + y * y)}};
    // The scale multiplies columns, so it acts before the rotation. With scale (2, 1, 1) and no
    // rotation, the first column becomes (2, 0, 0).
    const double scale[3] = {frame.scale.x, frame.scale.y, frame.scale.z};
    const float position[3] = {frame.position.x, frame.position.y, frame.position.z};
    Transform local;
    for (std::size_t row = 0; row < 3; ++row) {
        for (std::size_t column = 0; column < 3; ++column)
            local.m[row][column] = static_cast<float>(r[row][column] * scale[column]);
        local.m[row][3] = position[row];
    }
    return local;
}

// One matrix per frame, in frame order; frame k's is world[k - 1].
std::vector<Transform> WorldTransforms(const ModelMesh& model)
{
    std::vector<Transform> world;
    world.reserve(model.frames.size());
    for (const ModelFrame& frame : model.frames) {
        const Transform local = LocalTransform(frame);
        // A parent that is not an earlier frame (which the reader refuses) counts as none.
        if (frame.parent == 0 || frame.parent > world.size())
            world.push_back(local);
        else
            world.push_back(world[frame.parent - 1].then(local));
    }
    return world;
}

ModelMesh ReadModelMesh(ByteSpan data, const std::string& fileName)
{
    const ByteReader reader(data, fileName);
    // Throws before anything is built when the header or a material is refused.
    MaterialSection section = ReadMaterialSection(reader);

    ModelMesh model;
    // Materials must be filled before the walk: FrameWalker takes their count as the limit for
    // material numbers.
    model.materials.reserve(section.records.size());
    for (MaterialRecord& record : section.records) {
        MeshMaterial& material = model.materials.emplace_back();
        material.flags = record.flags;
        material.ambient = {record.colours[0], record.colours[1], record.colours[2]};
        material.diffuse = {record.colours[3], record.colours[4], record.colours[5]};
        material.emissive = {record.colours[6], record.colours[7], record.colours[8]};
        material.opacity = record.colours[9];
        // The records are moved from, as section is not used afterwards; the environment texture
        // is not carried over.
        material.diffuseTexture = std::move(record.diffuse);
        material.alphaTexture = std::move(record.alpha);
    }
    FrameWalker(reader, section.end, model).walk();
    return model;
}

} // namespace velmaro::formats
