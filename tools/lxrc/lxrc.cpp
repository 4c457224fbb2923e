// lxrc: turns a resource folder into a C++ source that registers the
// resources with the module it is linked into.
//
//   lxrc <resource-folder> <output.cpp>
//
// The folder's format is described in lxchart/resources/README.md: *.txt
// files at the top are string tables ("ID text" lines); every subfolder is a
// resource type holding one file per resource, named by its resource name.
#include <algorithm>
#include <cctype>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

struct Failure : std::runtime_error {
  using std::runtime_error::runtime_error;
};

std::string ReadFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw Failure(path.string() + ": cannot read");
  return std::string(std::istreambuf_iterator<char>(in), {});
}

bool AllDigits(const std::string& s) {
  return !s.empty() && s.size() <= 5 && std::all_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; });
}

std::string Literal(const std::string& text) {
  std::string out = "\"";
  for (unsigned char c : text) {
    if (c == '"' || c == '\\') {
      out += '\\';
      out += (char)c;
    } else if (c < 0x20 || c >= 0x7F) {
      char octal[8];
      snprintf(octal, sizeof octal, "\\%03o", c);
      out += octal;
    } else {
      out += (char)c;
    }
  }
  return out + "\"";
}

// The standard types by folder name; any other folder is a named type.
std::string TypeExpression(const std::string& folder) {
  static const std::map<std::string, std::string> standard = {
      {"CURSOR", "RT_CURSOR"}, {"BITMAP", "RT_BITMAP"},           {"ICON", "RT_ICON"},
      {"MENU", "RT_MENU"},     {"DIALOG", "RT_DIALOG"},           {"ACCELERATOR", "RT_ACCELERATOR"},
      {"RCDATA", "RT_RCDATA"}, {"GROUP_CURSOR", "RT_GROUP_CURSOR"}, {"GROUP_ICON", "RT_GROUP_ICON"}};
  std::string upper = folder;
  for (char& c : upper) c = (char)toupper((unsigned char)c);
  auto found = standard.find(upper);
  return found != standard.end() ? found->second : Literal(folder);
}

std::string NameExpression(const std::string& stem, const fs::path& file) {
  if (!AllDigits(stem)) return Literal(stem);
  unsigned long id = std::stoul(stem);
  if (id == 0 || id > 0xFFFF) throw Failure(file.string() + ": a numeric name is 1 to 65535");
  return "MAKEINTRESOURCE(" + std::to_string(id) + ")";
}

std::string Unescape(const std::string& text, const std::string& where) {
  std::string out;
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] != '\\') {
      out += text[i];
      continue;
    }
    if (++i == text.size()) throw Failure(where + ": backslash at the end of the line");
    switch (text[i]) {
      case 'n': out += '\n'; break;
      case 'r': out += '\r'; break;
      case 't': out += '\t'; break;
      case '\\': out += '\\'; break;
      case '"': out += '"'; break;
      case 'x': {
        size_t digits = 0;
        unsigned value = 0;
        while (digits < 2 && i + 1 < text.size() && isxdigit((unsigned char)text[i + 1])) {
          char c = (char)tolower((unsigned char)text[++i]);
          value = value * 16 + (unsigned)(isdigit((unsigned char)c) ? c - '0' : c - 'a' + 10);
          ++digits;
        }
        if (digits == 0 || value == 0) throw Failure(where + ": \\x needs one or two hex digits, not 00");
        out += (char)value;
        break;
      }
      default: throw Failure(where + ": unknown escape \\" + std::string(1, text[i]));
    }
  }
  return out;
}

// "ID text" lines; blank lines and lines starting with '#' are skipped.
void ReadStringTable(const fs::path& file, std::map<unsigned, std::string>& strings,
                     std::map<unsigned, std::string>& origin) {
  std::istringstream in(ReadFile(file));
  std::string line;
  for (int number = 1; std::getline(in, line); ++number) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    std::string where = file.string() + ":" + std::to_string(number);
    size_t start = line.find_first_not_of(" \t");
    if (start == std::string::npos || line[start] == '#') continue;
    size_t end = line.find_first_of(" \t", start);
    std::string id = line.substr(start, end - start);
    size_t used = 0;
    unsigned long value = 0;
    try {
      value = std::stoul(id, &used, 0);
    } catch (const std::exception&) {
      used = 0;
    }
    if (used != id.size() || value > 0xFFFF) throw Failure(where + ": the id must be a number from 0 to 65535");
    size_t textStart = end == std::string::npos ? end : line.find_first_not_of(" \t", end);
    std::string text = textStart == std::string::npos ? "" : line.substr(textStart);
    // Quotes keep leading and trailing blanks.
    if (text.size() >= 2 && text.front() == '"' && text.back() == '"') text = text.substr(1, text.size() - 2);
    auto [previous, added] = origin.emplace((unsigned)value, where);
    if (!added) throw Failure(where + ": id " + id + " is already defined at " + previous->second);
    strings[(unsigned)value] = Unescape(text, where);
  }
}

struct Resource {
  std::string type, name;
  fs::path file;
  std::string bytes;
};

void Compile(const fs::path& folder, const fs::path& output) {
  std::map<unsigned, std::string> strings, origin;
  std::vector<Resource> resources;
  std::vector<fs::path> top;
  for (const auto& entry : fs::directory_iterator(folder)) top.push_back(entry.path());
  std::sort(top.begin(), top.end());
  for (const fs::path& path : top) {
    std::string leaf = path.filename().string();
    if (leaf.empty() || leaf[0] == '.' || leaf == "README.md") continue;
    if (fs::is_directory(path)) {
      std::vector<fs::path> files;
      for (const auto& entry : fs::directory_iterator(path)) {
        if (entry.path().filename().string()[0] == '.') continue;
        if (!entry.is_regular_file()) throw Failure(entry.path().string() + ": a type folder holds files only");
        files.push_back(entry.path());
      }
      std::sort(files.begin(), files.end());
      for (const fs::path& file : files) {
        std::string name = NameExpression(file.stem().string(), file);
        for (const Resource& r : resources)
          if (r.type == leaf && r.name == name)
            throw Failure(file.string() + ": resource already defined by " + r.file.string());
        resources.push_back({leaf, name, file, ReadFile(file)});
      }
    } else if (path.extension() == ".txt") {
      ReadStringTable(path, strings, origin);
    } else {
      throw Failure(path.string() + ": not a string table (.txt) or a type folder");
    }
  }

  std::ostringstream out;
  out << "// Generated by lxrc from " << folder.filename().string() << "; edit the resource files instead.\n"
      << "#include \"platform/core/resources.h\"\n\nnamespace {\n\n";
  for (size_t i = 0; i < resources.size(); ++i) {
    const std::string& bytes = resources[i].bytes;
    out << "// " << fs::relative(resources[i].file, folder).string() << "\nconst BYTE data" << i << "[] = {";
    for (size_t b = 0; b < bytes.size(); ++b) out << (b % 16 ? " " : "\n    ") << (unsigned)(unsigned char)bytes[b] << ",";
    // A NUL after the data, outside its size, so that text resources end safely.
    out << "\n    0,\n};\n";
  }
  if (!resources.empty()) {
    out << "\nconst LX_RESOURCE_ENTRY entries[] = {\n";
    for (size_t i = 0; i < resources.size(); ++i)
      out << "    {" << TypeExpression(resources[i].type) << ", " << resources[i].name << ", data" << i << ", "
          << resources[i].bytes.size() << "},\n";
    out << "};\n";
  }
  if (!strings.empty()) {
    out << "\nconst LX_STRING_ENTRY strings[] = {\n";
    for (const auto& [id, text] : strings) out << "    {" << id << ", " << Literal(text) << "},\n";
    out << "};\n";
  }
  out << "\nconst LX_RESOURCE_TABLE table = {" << (resources.empty() ? "nullptr, 0" : "entries, std::size(entries)")
      << ", " << (strings.empty() ? "nullptr, 0" : "strings, std::size(strings)") << "};\n"
      << "const LxResourceRegistration registration(LX_THIS_MODULE(), &table);\n\n}  // namespace\n";

  std::string text = out.str();
  fs::path temporary = output.string() + ".tmp";
  {
    std::ofstream file(temporary, std::ios::binary);
    file << text;
    if (!file) throw Failure(temporary.string() + ": cannot write");
  }
  fs::rename(temporary, output);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    fprintf(stderr, "usage: lxrc <resource-folder> <output.cpp>\n");
    return 2;
  }
  try {
    Compile(argv[1], argv[2]);
  } catch (const std::exception& e) {
    fprintf(stderr, "lxrc: %s\n", e.what());
    return 1;
  }
  return 0;
}
