// render: draws a model file, or an installed car's first colour, into a PNG picture, as the
// window's preview shows it.

#include "cli.h"
#include "command_session.h"
#include "texts.h"
#include "usage.h"
#include "usage_error.h"

#include "game/car_files.h"
#include "game/game_directory.h"
#include "preview/model_preview.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSaveFile>

#include <algorithm>
#include <array>
#include <utility>

namespace velmaro::cli {

namespace {

// The picture's size when --size is not given.
constexpr QSize kDefaultSize(640, 400);
// Both limits are inclusive and apply to the width and the height separately.
constexpr int kSmallestSide = 16;
constexpr int kLargestSide = render::kLargestSide;

// The names --view takes, as the usage writes them.
constexpr std::array<std::pair<const char*, render::View>, 5> kViews = {{
    {"side", render::View::Side},
    {"front", render::View::Front},
    {"back", render::View::Back},
    {"top", render::View::Top},
    {"three-quarter", render::View::ThreeQuarter},
}};

// Without --view the three-quarter view is used; a given name must match one of kViews exactly,
// letter case included.
render::View ChosenView(const std::optional<QString>& given)
{
    if (!given)
        return render::View::ThreeQuarter;
    for (const auto& [name, view] : kViews) {
        if (*given == QLatin1String(name))
            return view;
    }
    throw UsageError(Cli::tr("--view must be side, front, back, top or three-quarter, not \"%1\"").arg(*given));
}

QSize ChosenSize(const std::optional<QString>& given)
{
    if (!given)
        return kDefaultSize;
    // At most nine digits per side keeps toInt within int range, so a very long number is refused
    // by the form rather than overflowing.
    static const QRegularExpression kForm(QStringLiteral("^([0-9]{1,9})x([0-9]{1,9})$"));
    const QRegularExpressionMatch match = kForm.match(*given);
    // A failed match yields 0, which fits() rejects. "640x400" gives 640 by 400, while "640X400"
    // does not match and "8x8" is below the smallest side; both are refused.
    const int width = match.hasMatch() ? match.captured(1).toInt() : 0;
    const int height = match.hasMatch() ? match.captured(2).toInt() : 0;
    const auto fits = [](int side) { return side >= kSmallestSide && side <= kLargestSide; };
    if (!fits(width) || !fits(height))
        throw UsageError(Cli::tr("--size must be WIDTHxHEIGHT in pixels, each %1 to %2, such as 640x400, not \"%3\"")
                             .arg(kSmallestSide)
                             .arg(kLargestSide)
                             .arg(*given));
    return {width, height};
}

// The model to draw and where its textures are.
struct RenderSource {
    QString model;
    preview::TextureSources textures;
};

// A model file: its textures are in --maps, or else beside it and in a maps folder next to its
// folder (the layout of the game and of car mods: models/X.4ds and maps/).
RenderSource ModelFileSource(const QString& model, const std::optional<QString>& maps)
{
    RenderSource source{model, {}};
    // --maps replaces the default folders entirely: only that folder is searched.
    if (maps) {
        if (!QFileInfo(*maps).isDir())
            throw UsageError(
                Cli::tr("the folder %1 given with --maps does not exist").arg(QDir::toNativeSeparators(*maps)));
        source.textures.folders = {*maps};
        return source;
    }
    // Otherwise the model's own folder comes first, then a "maps" folder, in any letter case,
    // beside that folder; for mod/models/car.4ds these are mod/models and mod/maps.
    const QDir folder = QFileInfo(model).absoluteDir();
    source.textures.folders = {folder.path()};
    // cdUp fails when the model's folder is the root, and then only the model's own folder is
    // used.
    if (QDir above = folder; above.cdUp()) {
        const QString beside = game::ResolvePathIgnoringCase(above.path(), {QStringLiteral("maps")});
        // The maps folder is added only if it exists as a directory.
        if (QFileInfo(beside).isDir())
            source.textures.folders.append(beside);
    }
    return source;
}

// An installed car: its first colour's model in the game's models folder, as the car list shows
// it, with the textures of the game's maps folder.
RenderSource InstalledCarSource(const game::GameTables& tables, const QString& reference)
{
    // carNumber accepts a number or an exact name and gives a 1-based number, hence the index
    // number - 1 used below.
    const std::size_t number = CommandSession::carNumber(reference, tables);
    const game::InstalledCar car = game::ListCarFiles(tables, number);
    // The first file of kind Model is the one drawn, taken as the car's first colour.
    const auto model = std::find_if(car.files.begin(), car.files.end(),
                                    [](const game::CarFile& file) { return file.kind == game::CarFileKind::Model; });
    if (model == car.files.end())
        throw UsageError(Cli::tr("car %1 \"%2\" has no colour model in the game's models folder: the game takes it "
                                 "from its archives, which cannot be drawn")
                             .arg(number)
                             .arg(CommandSession::text(tables.cars[number - 1], tables.codePage)));
    // The textures are looked up in the game's maps folder, whose name is matched regardless of
    // letter case.
    return {model->path, {{}, {game::ResolvePathIgnoringCase(tables.paths.gameDir, {QStringLiteral("maps")})}}};
}

// Writes the picture in one step: OUT is either the whole new picture or as it was.
void WritePng(const QImage& image, const QString& path)
{
    const QString shown = QDir::toNativeSeparators(path);
    const auto fail = [&](const QString& why) {
        throw game::Failure(game::Failure::Kind::File, Cli::tr("cannot write the picture %1: %2").arg(shown, why));
    };
    // QSaveFile writes to a temporary file and replaces OUT only on commit, so any failure before
    // that leaves the old picture as it was.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        fail(file.errorString());
    // When the device reports no error, the save failed in encoding, and the message says so
    // instead of giving an empty reason.
    if (!image.save(&file, "PNG")) {
        const QString why = file.error() != QFileDevice::NoError ? file.errorString() : Cli::tr("it cannot be encoded");
        // cancelWriting discards the temporary file, so the failed picture never replaces OUT.
        file.cancelWriting();
        fail(why);
    }
    if (!file.commit())
        fail(file.errorString());
}

int RunRender(const Invocation& invocation)
{
    const Settings& settings = invocation.settings;
    const QStringList& arguments = invocation.arguments;
    // View and size are checked before any model is read or any table is loaded, so a bad option
    // costs nothing.
    const render::View view = ChosenView(settings.view);
    const QSize size = ChosenSize(settings.size);

    RenderSource source;
    QString out;
    // With --car, the arguments hold OUT alone; without it they hold MODEL and OUT. The parser
    // accepts one or more arguments, and each branch checks its own count.
    if (settings.car) {
        if (arguments.size() != 1)
            throw UsageError(Cli::tr("--car CAR takes the place of MODEL: give OUT alone"));
        if (settings.maps)
            throw UsageError(Cli::tr("--maps goes with a MODEL file; an installed car's textures are in the game's "
                                     "maps folder"));
        // Only the --car form needs the game's tables; drawing a model file needs no game folder.
        CommandSession session(invocation);
        const game::GameTables* tables = session.load();
        if (tables == nullptr)
            return kFailed;
        source = InstalledCarSource(*tables, *settings.car);
        out = arguments.front();
    } else {
        if (arguments.size() != 2)
            throw UsageError(ShortUsage(kRenderCommand));
        source = ModelFileSource(arguments.front(), settings.maps);
        out = arguments.back();
    }

    const preview::PreviewModel model = preview::LoadPreviewModel(source.model, source.textures);
    // A null scene means the model could not be loaded, and its problem is reported as a usage
    // error.
    if (model.scene == nullptr)
        throw UsageError(model.problem);
    // The picture is written before anything is printed, so the triangle count appears only when
    // OUT was written.
    WritePng(preview::DrawPreview(*model.scene, render::ViewCamera(view), size), out);

    invocation.output.line(QStringLiteral("triangles\t%1").arg(model.scene->triangleCount()));
    for (const preview::TextureProblem& problem : model.textureProblems) {
        // An empty reason marks a texture that was not found, listed on stdout; a reason marks one
        // that was found but could not be read, reported on stderr.
        if (problem.reason.isEmpty())
            invocation.output.line(QStringLiteral("missing texture\t") + problem.name);
        else
            invocation.output.error(Cli::tr("the texture %1 cannot be read, and is drawn as a checker pattern: %2")
                                        .arg(problem.name, problem.reason));
    }
    return kSuccess;
}

// All four are value options: their second member is null, and ReadSettings stores each value only
// when the option is given.
constexpr CommandFlag kRenderOptions[] = {
    {"car", nullptr,
     [] {
         return Cli::tr("draw an installed car, by number or exact name, in place of MODEL:\nits first colour, with "
                        "the textures of the game's maps folder");
     },
     "CAR", &Settings::car},
    {"maps", nullptr,
     [] {
         return Cli::tr(
             "the folder of the model's textures; without it, the model's own\nfolder and a maps folder beside it");
     },
     "DIR", &Settings::maps},
    {"view", nullptr, [] { return Cli::tr("where the model is seen from (three-quarter when not given)"); },
     "side|front|back|top|three-quarter", &Settings::view},
    {"size", nullptr,
     [] { return Cli::tr("the picture's width and height in pixels, 16 to 4096 each\n(640x400 when not given)"); },
     "WxH", &Settings::size},
};

} // namespace

// argumentCount 1 with moreArguments lets "--car CAR OUT" pass the parser with OUT alone, while
// RunRender requires two arguments when --car is not given.
const Command kRenderCommand{
    .name = "render",
    .arguments = "MODEL OUT",
    .argumentCount = 1,
    .editOptions = EditOptions::None,
    .summary = [] { return Cli::tr("draw a .4ds model, or an installed car (--car CAR OUT), into\na PNG picture"); },
    .details =
        [] {
            return Cli::tr("MODEL is a .4ds model file, OUT the PNG picture to write. The textures its materials\n"
                           "name are looked for whatever their letter case; a texture that is not found or cannot\n"
                           "be read is drawn as a checker pattern. Prints \"triangles\", a TAB and the number of\n"
                           "triangles drawn, then \"missing texture\", a TAB and the name, for each texture not\n"
                           "found; a texture that cannot be read is named on stderr.");
        },
    .run = RunRender,
    .flags = kRenderOptions,
    .moreArguments = true,
};

} // namespace velmaro::cli
