/*
 * Parses the text of an OpenCV cascade file into a Cascade in two passes. ParseTree first builds a
 * small element tree that keeps only names, text and nesting. ParseCascade then walks
 * opencv_storage and cascade, requires BOOST and HAAR, and reads the window size. It fills stages
 * through ReadStage and features through ReadFeature, both in document order, with Numbers and
 * ReadInt turning element text into numbers. The first failure stops parsing and leaves its reason
 * in the error string; stump feature indices are left for the converter to check.
 */
#include "CascadeXml.h"

#include <cstdlib>
#include <locale>
#include <memory>
#include <sstream>

namespace faceconv {
namespace {

// A tiny element tree: enough for OpenCV's storage files, which use plain
// nested elements with text content and no entities in the parts we read.
struct Node {
    std::string name;
    std::string text;
    std::vector<std::unique_ptr<Node>> children;

    // Linear search that returns the first child with that name, so a duplicate name finds the
    // earliest one; nullptr if none matches.
    const Node* child(const std::string& n) const {
        for (const auto& c : children)
            if (c->name == n) return c.get();
        return nullptr;
    }
};

// Keeps a stack of open elements with root at the bottom. Text between tags is appended to the
// innermost open element, and attributes are dropped. For example, "<a> 1 <b>2</b> 3</a>" gives a
// the text " 1  3" and b the text "2".
bool ParseTree(const std::string& xml, Node& root, std::string& error) {
    std::vector<Node*> open{&root};
    std::size_t pos = 0;
    while (pos < xml.size()) {
        const std::size_t lt = xml.find('<', pos);
        if (lt == std::string::npos) {
            open.back()->text.append(xml, pos, std::string::npos);
            break;
        }
        open.back()->text.append(xml, pos, lt - pos);
        // Comments are matched before the generic tag search, so a '>' inside a comment does not
        // end it.
        if (xml.compare(lt, 4, "<!--") == 0) {
            const std::size_t end = xml.find("-->", lt + 4);
            if (end == std::string::npos) return error = "unterminated comment", false;
            pos = end + 3;
            continue;
        }
        const std::size_t gt = xml.find('>', lt);
        if (gt == std::string::npos) return error = "unterminated tag", false;
        std::string tag = xml.substr(lt + 1, gt - lt - 1);
        pos = gt + 1;
        // Declarations and processing instructions such as <?xml ...?> are skipped up to the first
        // '>', as is an empty "<>".
        if (tag.empty() || tag[0] == '?' || tag[0] == '!') continue;
        if (tag[0] == '/') {
            // The closing name must equal the innermost open element's name verbatim. A size below
            // 2 means only root is open, so nothing may close.
            if (open.size() < 2 || open.back()->name != tag.substr(1))
                return error = "mismatched closing tag </" + tag.substr(1) + ">", false;
            open.pop_back();
            continue;
        }
        // A trailing '/' marks a self-closing element: it is added as a child but never pushed, so
        // no closing tag is expected.
        const bool selfClosing = tag.back() == '/';
        if (selfClosing) tag.pop_back();
        const std::size_t space = tag.find_first_of(" \t\r\n");
        auto node = std::make_unique<Node>();
        node->name = tag.substr(0, space);
        Node* raw = node.get();
        open.back()->children.push_back(std::move(node));
        if (!selfClosing) open.push_back(raw);
    }
    // At the end of the text only root may remain open.
    if (open.size() != 1) return error = "unclosed element <" + open.back()->name + ">", false;
    return true;
}

// Reads numbers with the classic locale, so '.' is the decimal point whatever the global locale.
// ok is true only if reading stopped at the end of the text. "1 2 x" gives [1, 2] with ok false;
// empty text gives no numbers with ok true.
std::vector<double> Numbers(const std::string& text, bool& ok) {
    std::vector<double> out;
    std::istringstream in(text);
    in.imbue(std::locale::classic());
    double v = 0.0;
    while (in >> v) out.push_back(v);
    ok = in.eof();
    return out;
}

bool ReadInt(const Node* n, int& value) {
    if (n == nullptr) return false;
    bool ok = false;
    const auto v = Numbers(n->text, ok);
    if (!ok || v.size() != 1) return false;
    value = static_cast<int>(v[0]);
    return static_cast<double>(value) == v[0];
}

// Every child of weakClassifiers is read as a classifier whatever its name, and its stumps are
// appended in document order.
bool ReadStage(const Node& node, int index, Stage& stage, std::string& error) {
    const std::string where = "stage " + std::to_string(index) + ": ";
    const Node* thr = node.child("stageThreshold");
    const Node* weak = node.child("weakClassifiers");
    bool ok = false;
    // ok stays false when the threshold element is missing, so the check below also catches that
    // case.
    const auto t = thr != nullptr ? Numbers(thr->text, ok) : std::vector<double>{};
    if (!ok || t.size() != 1 || weak == nullptr)
        return error = where + "threshold or classifiers missing", false;
    stage.threshold = t[0];
    for (const auto& w : weak->children) {
        const Node* nodes = w->child("internalNodes");
        const Node* leaves = w->child("leafValues");
        bool okN = false;
        bool okL = false;
        const auto n = nodes != nullptr ? Numbers(nodes->text, okN) : std::vector<double>{};
        const auto l = leaves != nullptr ? Numbers(leaves->text, okL) : std::vector<double>{};
        // A stump is one split with both sides leaves: "0 -1 feature threshold".
        if (!okN || !okL || n.size() != 4 || l.size() != 2 || n[0] != 0.0 || n[1] != -1.0)
            return error = where + "a weak classifier is not a single split", false;
        Stump s;
        s.feature = static_cast<int>(n[2]);
        s.threshold = n[3];
        s.left = l[0];
        s.right = l[1];
        stage.stumps.push_back(s);
    }
    return true;
}

bool ReadFeature(const Node& node, int index, std::vector<Rect>& rects, std::string& error) {
    const std::string where = "feature " + std::to_string(index) + ": ";
    int tilted = 0;
    // An absent tilted element is accepted; a present one must be the integer 0.
    if (const Node* t = node.child("tilted"); t != nullptr && (!ReadInt(t, tilted) || tilted != 0))
        return error = where + "tilted features are not supported", false;
    const Node* list = node.child("rects");
    if (list == nullptr) return error = where + "no rectangles", false;
    // Each child of rects must hold five numbers. A rects element with no children yields an empty
    // list, which is accepted here.
    for (const auto& r : list->children) {
        bool ok = false;
        const auto v = Numbers(r->text, ok);
        if (!ok || v.size() != 5) return error = where + "a rectangle is not x y w h weight", false;
        Rect rect;
        rect.x = static_cast<int>(v[0]);
        rect.y = static_cast<int>(v[1]);
        rect.w = static_cast<int>(v[2]);
        rect.h = static_cast<int>(v[3]);
        rect.weight = v[4];
        rects.push_back(rect);
    }
    return true;
}

}  // namespace

std::optional<Cascade> ParseCascade(const std::string& xml, std::string& error) {
    Node root;
    if (!ParseTree(xml, root, error)) return std::nullopt;
    const Node* storage = root.child("opencv_storage");
    const Node* cascade = storage != nullptr ? storage->child("cascade") : nullptr;
    if (cascade == nullptr) return error = "no <cascade> in <opencv_storage>", std::nullopt;
    const Node* stageType = cascade->child("stageType");
    const Node* featureType = cascade->child("featureType");
    // Takes the first whitespace-separated word, so surrounding spaces and newlines do not matter;
    // a missing element gives an empty word and fails the check.
    auto trimmed = [](const Node* n) {
        std::istringstream in(n != nullptr ? n->text : std::string());
        std::string word;
        in >> word;
        return word;
    };
    if (trimmed(stageType) != "BOOST" || trimmed(featureType) != "HAAR")
        return error = "not a boosted Haar cascade", std::nullopt;
    Cascade out;
    if (!ReadInt(cascade->child("width"), out.width) ||
        !ReadInt(cascade->child("height"), out.height))
        return error = "window size missing", std::nullopt;
    const Node* stages = cascade->child("stages");
    const Node* features = cascade->child("features");
    if (stages == nullptr || features == nullptr)
        return error = "stages or features missing", std::nullopt;
    // Indices count from 0 and appear only in error messages.
    int index = 0;
    for (const auto& s : stages->children) {
        Stage stage;
        if (!ReadStage(*s, index++, stage, error)) return std::nullopt;
        out.stages.push_back(std::move(stage));
    }
    index = 0;
    for (const auto& f : features->children) {
        std::vector<Rect> rects;
        if (!ReadFeature(*f, index++, rects, error)) return std::nullopt;
        out.features.push_back(std::move(rects));
    }
    return out;
}

}  // namespace faceconv
