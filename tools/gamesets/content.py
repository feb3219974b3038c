# SPDX-License-Identifier: GPL-3.0-or-later
"""What the gamesets hold. An item is ("T", text) or (kind, file name, maker,
maker arguments...); each gameset lists its pairs in file order."""

from media import emoji, note_frequency, speak, tone
from pictures import clock_face, digital_time, numeral, shape, swatch


def slug(text):
    return "".join(c if c.isalnum() else "_" for c in text.lower()).strip("_")


def english(name, text):
    return ("S", name, speak, text, "en-gb")


COLOURS = [
    ("Red", "#d62828"), ("Orange", "#f77f00"), ("Yellow", "#fcdc2a"), ("Green", "#2a9d3f"),
    ("Blue", "#1f5fd1"), ("Purple", "#7b2cbf"), ("Pink", "#ff8fc7"), ("Brown", "#7f4f24"),
    ("Black", "#111111"), ("White", "#ffffff"), ("Grey", "#8d8d8d"), ("Navy", "#14213d"),
    ("Turquoise", "#2ec4b6"), ("Lime", "#a7e22e"), ("Maroon", "#800020"), ("Olive", "#808000"),
    ("Beige", "#e9dcc0"), ("Gold", "#d4a017"), ("Magenta", "#e0119d"), ("Sky Blue", "#87ceeb"),
    ("Lavender", "#b9a6e6"), ("Peach", "#ffc49b"), ("Mint", "#9be8c4"), ("Teal", "#00706e"),
]

colours = {
    "dir": "colours", "title": "Colours",
    "pairs": [(("P", f"{slug(name)}.bmp", swatch, hex_), ("T", name)) for name, hex_ in COLOURS],
}

SHAPES = [
    ("circle", "#e63946"), ("oval", "#f4a261"), ("square", "#2a9d8f"), ("rectangle", "#457b9d"),
    ("triangle", "#e9c46a"), ("right-angled triangle", "#8ac926"), ("pentagon", "#6a4c93"),
    ("hexagon", "#1982c4"), ("heptagon", "#ff595e"), ("octagon", "#c1121f"),
    ("star", "#ffca3a"), ("heart", "#ef476f"), ("diamond", "#06d6a0"), ("crescent", "#ffd166"),
    ("cross", "#118ab2"), ("arrow", "#f8961e"), ("trapezium", "#90be6d"),
    ("parallelogram", "#577590"), ("semicircle", "#f94144"), ("ring", "#43aa8b"),
    ("kite", "#9b5de5"), ("cube", "#00bbf9"),
]

shapes = {
    "dir": "shapes", "title": "Shapes",
    "pairs": [(("P", f"{slug(name)}.gif", shape, name, colour),
               english(f"{slug(name)}.wav", "a " + name if name[0] not in "aeiou" else "an " + name))
              for name, colour in SHAPES],
}

TIMES = [(1, 0), (2, 30), (3, 15), (4, 45), (5, 0), (6, 30), (7, 15), (8, 45), (9, 0), (10, 30),
         (11, 15), (12, 45), (1, 30), (2, 15), (3, 45), (4, 0), (5, 30), (6, 15), (7, 45), (8, 0),
         (9, 30), (10, 15), (11, 45), (12, 0)]

clocks = {
    "dir": "clocks", "title": "Clock Faces",
    "pairs": [(("P", f"face{h:02d}{m:02d}.gif", clock_face, h, m),
               ("P", f"time{h:02d}{m:02d}.gif", digital_time, h, m)) for h, m in TIMES],
}

CAPITALS = [
    ("France", "Paris"), ("Germany", "Berlin"), ("Italy", "Rome"), ("Spain", "Madrid"),
    ("Portugal", "Lisbon"), ("Ireland", "Dublin"), ("Norway", "Oslo"), ("Sweden", "Stockholm"),
    ("Finland", "Helsinki"), ("Denmark", "Copenhagen"), ("Poland", "Warsaw"),
    ("Greece", "Athens"), ("Austria", "Vienna"), ("Hungary", "Budapest"),
    ("Netherlands", "Amsterdam"), ("Belgium", "Brussels"), ("Egypt", "Cairo"),
    ("Kenya", "Nairobi"), ("Japan", "Tokyo"), ("China", "Beijing"), ("India", "New Delhi"),
    ("Thailand", "Bangkok"), ("Australia", "Canberra"), ("New Zealand", "Wellington"),
    ("Canada", "Ottawa"), ("United States", "Washington"), ("Mexico", "Mexico City"),
    ("Brazil", "Brasilia"), ("Argentina", "Buenos Aires"), ("Peru", "Lima"),
]

capitals = {
    "dir": "capitals", "title": "Countries and Capitals",
    "pairs": [(("T", country), ("T", city)) for country, city in CAPITALS],
}

NUMBER_WORDS = ["one", "two", "three", "four", "five", "six", "seven", "eight", "nine", "ten",
                "eleven", "twelve", "thirteen", "fourteen", "fifteen", "sixteen", "seventeen",
                "eighteen", "nineteen", "twenty", "twenty-one"]
NUMBERS = list(enumerate(NUMBER_WORDS, 1)) + [(30, "thirty"), (50, "fifty"), (100, "one hundred")]
INKS = ["#d62828", "#1f5fd1", "#2a9d3f", "#7b2cbf", "#f77f00", "#00706e"]

numbers = {
    "dir": "numbers", "title": "Numbers Seen and Heard",
    "pairs": [(("P", f"num{n:03d}.gif", numeral, n, INKS[i % len(INKS)]),
               english(f"say{n:03d}.wav", word)) for i, (n, word) in enumerate(NUMBERS)],
}

# Three octaves of white keys from middle C, named as in scientific pitch notation.
WHITE_KEYS = [("C", 0), ("D", 2), ("E", 4), ("F", 5), ("G", 7), ("A", 9), ("B", 11)]


def note_name(letter, octave):
    name = f"{letter}{octave}"
    if name == "C4":
        return "C4 (middle C)"
    if name == "A4":
        return "A4 (440 Hz)"
    return name


notes = {
    "dir": "notes", "title": "Musical Notes",
    "pairs": [(("S", f"{letter.lower()}{octave}.wav", tone,
                note_frequency(12 * (octave + 1) + step)), ("T", note_name(letter, octave)))
              for octave in (4, 5, 6) for letter, step in WHITE_KEYS],
}

FRENCH = [
    ("le chat", "cat"), ("le chien", "dog"), ("la maison", "house"), ("la pomme", "apple"),
    ("le pain", "bread"), ("l'eau", "water"), ("le livre", "book"), ("la voiture", "car"),
    ("le soleil", "sun"), ("la lune", "moon"), ("l'arbre", "tree"), ("la fleur", "flower"),
    ("le poisson", "fish"), ("l'oiseau", "bird"), ("la porte", "door"), ("la fenêtre", "window"),
    ("le fromage", "cheese"), ("la mer", "sea"), ("le lait", "milk"), ("la chaise", "chair"),
    ("le cheval", "horse"), ("bonjour", "hello"), ("merci", "thank you"), ("au revoir", "goodbye"),
]

french = {
    "dir": "french", "title": "French Words Heard",
    "pairs": [(("S", f"fr_{slug(en)}.wav", speak, fr, "fr-fr"),
               english(f"en_{slug(en)}.wav", en)) for fr, en in FRENCH],
}

ANIMALS = [
    ("Dog", "\U0001F415"), ("Cat", "\U0001F408"), ("Horse", "\U0001F40E"), ("Cow", "\U0001F404"),
    ("Pig", "\U0001F416"), ("Sheep", "\U0001F411"), ("Chicken", "\U0001F413"),
    ("Duck", "\U0001F986"), ("Rabbit", "\U0001F407"), ("Mouse", "\U0001F401"),
    ("Elephant", "\U0001F418"), ("Lion", "\U0001F981"), ("Tiger", "\U0001F405"),
    ("Giraffe", "\U0001F992"), ("Zebra", "\U0001F993"), ("Monkey", "\U0001F412"),
    ("Bear", "\U0001F43B"), ("Panda", "\U0001F43C"), ("Kangaroo", "\U0001F998"),
    ("Penguin", "\U0001F427"), ("Owl", "\U0001F989"), ("Frog", "\U0001F438"),
    ("Turtle", "\U0001F422"), ("Snail", "\U0001F40C"),
]

animals = {
    "dir": "animals", "title": "Animals",
    "pairs": [(("P", f"{slug(name)}.jpg", emoji, char, "#eef6e4"), ("T", name))
              for name, char in ANIMALS],
}

FLAGS = [
    ("France", "FR"), ("Germany", "DE"), ("Italy", "IT"), ("Spain", "ES"), ("Japan", "JP"),
    ("Brazil", "BR"), ("Canada", "CA"), ("Sweden", "SE"), ("Greece", "GR"), ("India", "IN"),
    ("Mexico", "MX"), ("Ireland", "IE"), ("Switzerland", "CH"), ("Norway", "NO"),
    ("South Korea", "KR"), ("Argentina", "AR"), ("Kenya", "KE"), ("Turkey", "TR"),
    ("Netherlands", "NL"), ("Poland", "PL"), ("Australia", "AU"), ("Portugal", "PT"),
]


def flag(code):
    return "".join(chr(0x1F1E6 + ord(c) - ord("A")) for c in code)


flags = {
    "dir": "flags", "title": "Flags of the World",
    "pairs": [(("P", f"flag_{code.lower()}.gif", emoji, flag(code), "#eaf0f6"),
               english(f"land_{code.lower()}.wav", name)) for name, code in FLAGS],
}

BUNDLED = [colours, shapes, clocks, capitals, numbers, notes, french, animals, flags]

# The disc's gamesets lie side by side in one folder: media names carry a prefix each.
SPANISH = [
    ("el perro", "dog"), ("el gato", "cat"), ("la casa", "house"), ("el agua", "water"),
    ("la manzana", "apple"), ("el libro", "book"), ("la mesa", "table"), ("el sol", "sun"),
    ("la luna", "moon"), ("el árbol", "tree"), ("la flor", "flower"), ("el pan", "bread"),
    ("la leche", "milk"), ("el coche", "car"), ("la playa", "beach"), ("el pájaro", "bird"),
    ("la puerta", "door"), ("el queso", "cheese"), ("hola", "hello"), ("gracias", "thank you"),
    ("adiós", "goodbye"), ("buenas noches", "good night"),
]

spanish = {
    "dir": "spanish", "title": "Spanish Words Heard",
    "pairs": [(("S", f"es_{slug(en)}.wav", speak, es, "es"), ("T", en.capitalize()))
              for es, en in SPANISH],
}

FRUIT = [
    ("Apple", "\U0001F34E"), ("Pear", "\U0001F350"), ("Banana", "\U0001F34C"),
    ("Orange", "\U0001F34A"), ("Lemon", "\U0001F34B"), ("Grapes", "\U0001F347"),
    ("Strawberry", "\U0001F353"), ("Cherries", "\U0001F352"), ("Peach", "\U0001F351"),
    ("Pineapple", "\U0001F34D"), ("Watermelon", "\U0001F349"), ("Melon", "\U0001F348"),
    ("Kiwi", "\U0001F95D"), ("Coconut", "\U0001F965"), ("Mango", "\U0001F96D"),
    ("Tomato", "\U0001F345"), ("Carrot", "\U0001F955"), ("Potato", "\U0001F954"),
    ("Broccoli", "\U0001F966"), ("Corn", "\U0001F33D"), ("Aubergine", "\U0001F346"),
    ("Mushroom", "\U0001F344"),
]

fruit = {
    "dir": "fruit", "title": "Fruit and Vegetables",
    "pairs": [(("P", f"fv_{slug(name)}.gif", emoji, char, "#fff7e6"), ("T", name))
              for name, char in FRUIT],
}

OPPOSITES = [
    ("hot", "cold"), ("big", "small"), ("up", "down"), ("day", "night"), ("fast", "slow"),
    ("open", "closed"), ("happy", "sad"), ("light", "dark"), ("old", "new"), ("full", "empty"),
    ("wet", "dry"), ("loud", "quiet"), ("hard", "soft"), ("early", "late"), ("push", "pull"),
    ("win", "lose"), ("first", "last"), ("heavy", "light as a feather"), ("inside", "outside"),
    ("front", "back"), ("always", "never"), ("question", "answer"),
]

opposite = {
    "dir": "opposite", "title": "Opposites",
    "pairs": [(("T", a.capitalize()), ("T", b.capitalize())) for a, b in OPPOSITES],
}


DISC = [spanish, fruit, opposite]
