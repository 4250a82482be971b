// A way of the sweep of every value: the text import, with its anchors and
// capping beams and without.

#include "tests/app/programma/VieDeiValori.h"

namespace test_VieDeiValori {

// ---- the text import ---------------------------------------------------------------

// The text's numbers, each with where it stands.
struct Gettone {
  std::size_t inizio, fine;
};

std::vector<Gettone> Gettoni(const std::string& t) {
  std::vector<Gettone> g;
  std::size_t i = 0;
  while (i < t.size()) {
    while (i < t.size() && std::isspace(static_cast<unsigned char>(t[i]))) ++i;
    const std::size_t a = i;
    while (i < t.size() && !std::isspace(static_cast<unsigned char>(t[i]))) ++i;
    if (i > a) g.push_back({a, i});
  }
  return g;
}

std::string Sostituito(const std::string& t, const Gettone& g, const std::string& con) {
  return t.substr(0, g.inizio) + con + t.substr(g.fine);
}

// The test's text of the old format, with its anchors and their capping
// beams, or with none (no beam read: the head beam from the wall's line).
std::string TestoBase(bool tiranti) {
  std::string t = TestoImportazione();
  if (!tiranti) {
    // The anchors' section: a count of 0 and nothing after it up to the loads.
    const std::size_t a = t.find("\n1\n3\n300 9 1\n");
    const std::size_t b = t.find("1\n1 0 2 6 1000 2000");
    EXPECT_TRUE(a != std::string::npos && b != std::string::npos) << "the test's text changed";
    if (a != std::string::npos && b != std::string::npos) t = t.substr(0, a) + "\n0\n" + t.substr(b);
  }
  return t;
}

int Importa(const std::string& testo, const std::string& file) {
  std::ofstream(file, std::ios::binary) << testo;
  return ImportaFileTxt(file);
}

// Which token of the text fills which field (the first one that does), and
// which fills the wall's type: found by changing each token whose number a
// field holds after the import and seeing what reads the change.
// What else of the text decides which fields a wall reads: its type, how a
// steel section is given, the check method.
// The stem's switch too, and whether the first anchor type is checked, not
// designed (none where the text has no anchors).
struct Scelta {
  const char* nome;
  std::int32_t* (*valore)();
};
const Scelta kScelte[] = {
    {"tipo", [] { return &Tipologia.tipo; }},
    {"parametri", [] { return &Tipologia.parametriResistenza; }},
    {"metodo", [] { return &MetodoVerifica.metodo; }},
    {"muro", [] { return &Tipologia.muro; }},
    {"calcolo", []() -> std::int32_t* { return FileTiranti.IsEmpty() ? nullptr : &TipiTiranti[0].calcolo; }},
    {"tendine", []() -> std::int32_t* { return FileTiranti.IsEmpty() ? nullptr : &TipiTiranti[0].tipo; }},
};
double Scelto(const Scelta& x) {
  const std::int32_t* v = x.valore();
  return v ? double(*v) : kNaN;
}

struct Mappa {
  std::string base;
  std::map<std::string, std::size_t> campi;  // by the field's name without its wall; kScelte's by theirs
};

const Mappa& MappaTesto(bool tiranti, const std::vector<Campo>& campi, const std::string& file) {
  static std::map<bool, Mappa> mappe;
  if (mappe.count(tiranti)) return mappe.at(tiranti);
  Mappa m;
  m.base = TestoBase(tiranti);
  const std::vector<Gettone> g = Gettoni(m.base);
  // Every field once, by its name: every kind reads the text the same way.
  std::vector<const Campo*> pali;
  std::set<std::string> nomi;
  for (const Campo& c : campi)
    if (nomi.insert(SenzaTipo(c)).second) pali.push_back(&c);
  EXPECT_EQ(Importa(m.base, file), 1) << "the test's text imports";
  std::map<std::string, double> letti;
  for (const Campo* c : pali) letti[SenzaTipo(*c)] = c->leggi();
  for (const Scelta& x : kScelte) letti[x.nome] = Scelto(x);
  const auto legge = [&pali](const std::string& n) {
    for (const Scelta& x : kScelte)
      if (n == x.nome) return Scelto(x);
    for (const Campo* c : pali)
      if (SenzaTipo(*c) == n) return c->leggi();
    return kNaN;
  };
  for (std::size_t i = 0; i < g.size(); ++i) {
    const std::string parola = m.base.substr(g[i].inizio, g[i].fine - g[i].inizio);
    double x = 0;
    std::istringstream in(parola);
    if (!(in >> x) || !in.eof()) continue;
    bool candidato = false;
    for (const auto& [n, y] : letti) candidato = candidato || x == y;
    if (!candidato) continue;
    // A value the section still takes: a whole number one more (whole and
    // real fields alike read it), a real one a hundredth more, 7 for none;
    // for a none whose 7 the import refuses, a choice as the wall's type is,
    // the first of 1 to 5 it takes.
    const bool intero = parola.find_first_of(".eE") == std::string::npos;
    std::vector<double> segni = {x == 0 ? 7 : intero ? x + 1 : x * 1.01};
    if (x == 0)
      for (double k = 1; k <= 5; ++k) segni.push_back(k);
    double segno = kNaN;
    // A count changed shifts what follows: many fields move, and none is
    // this token's.
    for (double s : segni)
      if (Importa(Sostituito(m.base, g[i], Numero(s)), file) == 1) {
        segno = s;
        break;
      }
    if (std::isnan(segno)) continue;
    std::vector<std::string> mossi;
    for (const auto& [n, y] : letti)
      if (!Invariato(legge(n), y)) mossi.push_back(n);
    if (mossi.size() > 3) continue;
    for (const std::string& n : mossi)
      if (legge(n) == segno && !m.campi.count(n)) m.campi[n] = i;
  }
  for (const Scelta& x : kScelte)
    EXPECT_TRUE(m.campi.count(x.nome) || std::isnan(letti.at(x.nome))) << "the text's " << x.nome << " not found";
  return mappe.emplace(tiranti, m).first->second;
}

// The value written into the test's text for the field, the wall's type and
// its fields set to the kind's wall; imported. A file the oracle finds no
// section in is refused with a word; one it finds sections in is taken and
// told once of a value outside its window's range.
Vie::Esito Vie::Testo(const Campo& c, double v, bool tiranti) {
  const std::vector<Campo>& tutti = TuttiICampi();
  const Mappa& m = MappaTesto(tiranti, tutti, File("prova.txt"));
  const auto dove = m.campi.find(SenzaTipo(c));
  // A whole number's field reads no "nan": the line stops there.
  if (dove == m.campi.end() || (c.intero && std::isnan(v))) return std::nullopt;
  const std::vector<Gettone> g = Gettoni(m.base);
  // The kind's wall into the text, from its last token back.
  Base(c.tipo);
  std::map<std::size_t, std::string> sostituzioni;
  for (const Scelta& x : kScelte)
    if (m.campi.count(x.nome) && x.valore()) sostituzioni[m.campi.at(x.nome)] = std::to_string(*x.valore());
  // Every field of the kind the text holds, so that the edges the kind's
  // wall gives its values lie where the text's sections meet them.
  for (const Campo& altro : tutti)
    if (altro.tipo == c.tipo && m.campi.count(SenzaTipo(altro)))
      sostituzioni[m.campi.at(SenzaTipo(altro))] = Numero(altro.leggi());
  // What the file describes: the text with the kind's wall as it imports,
  // the value then put in place.
  std::string base = m.base;
  for (auto s = sostituzioni.rbegin(); s != sostituzioni.rend(); ++s) base = Sostituito(base, g[s->first], s->second);
  sostituzioni[dove->second] = Numero(v);
  std::string testo = m.base;
  for (auto s = sostituzioni.rbegin(); s != sostituzioni.rend(); ++s) testo = Sostituito(testo, g[s->first], s->second);
  const std::size_t primaBase = ui.Messages().size();
  if (Importa(base, File("base.txt")) != 1) {
    const std::vector<std::string> detti = Da(primaBase);
    const std::string perche = detti.empty() ? std::string() : detti.back();
    return std::vector<std::string>{"the kind's wall does not import: " + perche};
  }
  c.scrivi(v);
  const double scritto = c.leggi();
  const bool difettoso = !sezioni_prova::Difetti().empty();
  const std::size_t prima = ui.Messages().size();
  const int esito = Importa(testo, File("prova.txt"));
  const std::vector<std::string> messaggi = Da(prima);
  std::vector<std::string> guasti;
  if (difettoso) {
    if (esito != 0 || messaggi.empty()) guasti.push_back("taken");
  } else if (esito != 1) {
    guasti.push_back("refused: " + (messaggi.empty() ? std::string("without a word") : messaggi.back()));
  } else if (FuoriIntervallo(c, scritto) != AvvisoFuoriLimiti(messaggi, c)) {
    guasti.push_back(FuoriIntervallo(c, scritto) ? "outside its range, not told" : "told out of range");
  }
  return guasti;
}

}  // namespace test_VieDeiValori
